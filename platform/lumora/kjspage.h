#pragma once

#include "jscore.h"

#include <functional>
#include <optional>

class QJSEngine;
class QJSValue;

/// A page in which JavaScript runs, with the add-ons' objects and the function `print(value)`. A
/// method that fails throws an Error with the error text. The page's listeners end with it.
/// A host or a test owns it, for no longer than the application lives; GUI thread.
class KJSPage
{
public:
    /// Gets each printed value as one line of JSON.
    using Printer = std::function<void(const QString &json)>;

    explicit KJSPage(const Printer &printer);
    ~KJSPage();

    /// Has an add-on's factory offer its object as the global `name`; the factory's status.
    HRESULT addObject(QString name, KJSObjectFactory factory);
    /// Nothing when the script ran to its end; otherwise what it threw, and where.
    std::optional<QString> run(const QString &source, const QString &fileName = {});

    /// The registrar's answer to that factory.
    HRESULT publish(IJSExtentionObject *object, const QString &name);

private:
    QJSValue call(IJSExtentionObject &object, qint32 id, const KJSMethod &method,
                  const QJSValue &arguments);

    const KJSCallContext context;
    std::vector<KJSRef<IJSExtentionObject>> objects;
    const std::unique_ptr<QJSEngine> engine;
};
