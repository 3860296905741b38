#pragma once

#include <lumora/jscore.h>

#include <QString>

/// The status of a method that failed. The core turns it into an error of the page.
inline constexpr HRESULT kMethodFailed = 1;
inline constexpr char kInvalidOptions[] = "invalid options";

/// One call from a page, as its handler sees it. Everything in it is the core's.
struct ScriptCall
{
    IJSExtentionObject *object;
    const KJSCallContext &context;
    const KJSArguments &arguments;
    KJSVariantData &result;
    KJSVariantData &error;

    /// An empty value beyond the arguments given.
    const KJSVariantData &argument(qint64 index) const;
    /// Empty for an argument that gives no string.
    QString text(qint64 index) const;
    /// Stores the error text, and gives kMethodFailed.
    HRESULT fail(const QString &errorText) const;
};

/// `handler` in the form in which the core keeps it.
template <HRESULT (*handler)(const ScriptCall &)>
HRESULT handledBy(IJSExtentionObject *object, const KJSCallContext &context,
                  const KJSArguments &arguments, KJSVariantData &result, KJSVariantData &error)
{
    return handler({object, context, arguments, result, error});
}

/// A row of a method table.
struct ScriptMethod
{
    const wchar_t *name;
    VARTYPE resultType;
    KJSMethod::Handler handler;
    std::vector<KJSParameter> parameters = {};
};

void addMethods(IJSMethodRegistrar &registrar, KJSMethodTable &table,
                const std::vector<ScriptMethod> &methods);
