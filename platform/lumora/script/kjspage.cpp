#include "kjspage.h"

#include "jseventhub.h"
#include "jspagevalue.h"
#include "kjsapiutil.h"

namespace {

/// A C++ function that scripts can call, with its arguments as one array. Owned by its engine.
class NativeFunction : public QObject
{
    Q_OBJECT

public:
    using Body = std::function<QJSValue(const QJSValue &arguments)>;

    /// `wrapper` is the source of the function that scripts see, which reaches `body` as `native`.
    static QJSValue create(QJSEngine &engine, const QString &wrapper, const Body &body)
    {
        const QJSValue native = engine.newQObject(new NativeFunction(engine, body));
        return engine.evaluate("(native => " + wrapper + ')').call({native});
    }

    Q_INVOKABLE QJSValue invoke(const QJSValue &arguments) const { return body(arguments); }

private:
    NativeFunction(QJSEngine &engine, const Body &body) : QObject(&engine), body(body) {}

    const Body body;
};

KJSCallContext newContext()
{
    static qint64 pageCount = 0;
    return {0, ++pageCount};
}

} // namespace

KJSPage::KJSPage(const Printer &printer) : context(newContext()), engine(new QJSEngine)
{
    const auto print = [printer](const QJSValue &json) {
        printer(json.toString());
        return QJSValue();
    };
    engine->globalObject().setProperty(
        "print", NativeFunction::create(
                     *engine, "value => native.invoke(JSON.stringify(value) || 'null')", print));
}

KJSPage::~KJSPage()
{
    lumora::forgetListenersOf(context);
}

HRESULT KJSPage::addObject(QString name, KJSObjectFactory factory)
{
    return factory(this, &name);
}

std::optional<QString> KJSPage::run(const QString &source, const QString &fileName)
{
    // The engine returns what is thrown as if it were the result, so the result is made undefined.
    const QJSValue thrown = engine->evaluate(source + "\n;undefined", fileName);
    if (thrown.isUndefined())
        return std::nullopt;

    // The stack of a method's error begins inside the method's wrapper.
    const QStringList frames = thrown.property("stack").toString().split('\n').filter(fileName);
    const QString line = thrown.isError() ? ':' + frames.value(0).section(':', -1) : QString();
    return fileName + line + ": " + thrown.toString();
}

HRESULT KJSPage::publish(IJSExtentionObject *object, const QString &name)
{
    objects.emplace_back(object);
    KJSMethodTable table;
    if (const HRESULT status = object->getMethodTable(context, table); FAILED(status))
        return status;

    QJSValue methods = engine->newObject();
    for (const auto &[id, method] : table) {
        const auto body = [this, object, id = id, method = method](const QJSValue &arguments) {
            return call(*object, id, method, arguments);
        };
        methods.setProperty(
            method.name, NativeFunction::create(*engine, "(...all) => native.invoke(all)", body));
    }
    engine->globalObject().setProperty(name, methods);
    object->initEventRelay();
    return S_OK;
}

QJSValue KJSPage::call(IJSExtentionObject &object, qint32 id, const KJSMethod &method,
                       const QJSValue &arguments)
{
    // They may go on to a listener, and the engine puts those on its stack without a check.
    constexpr quint32 kMaxArguments = 10000;

    const quint32 count = arguments.property("length").toUInt();
    if (count > kMaxArguments) {
        engine->throwError(QJSValue::RangeError, "too many arguments");
        return {};
    }

    // The object gets the arguments as they come, and judges them itself.
    std::vector<KJSVariantData> values(count);
    for (quint32 i = 0; i < values.size(); ++i) {
        const qint32 type = i < method.parameters.size() ? method.parameters[i].type : VT_VARIANT;
        lumora::readPageValue(*engine, arguments.property(i), type, values[i]);
    }

    lumora::PageReply reply{*engine};
    KJSVariantData result;
    KJSVariantData error;
    const KJSArguments all{qint64(values.size()), values.data()};
    if (object.callMethod(context, id, all, result, &reply, error) != S_OK)
        engine->throwError(KJSApiUtil::toQVariant(error).toString());

    values.insert(values.end(), {result, error});
    for (KJSVariantData &value : values)
        KJSApiUtil::clear(value);
    return reply.value;
}

#include "kjspage.moc"
