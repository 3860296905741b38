// The app-entry library. Its entry object starts nothing, and writes down what it was given.

#include <lumora/homefile.h>
#include <lumora/kappcontext.h>
#include <lumora/kappobj.h>

class AppEntry : public QObject
{
    Q_OBJECT

public:
    /// Answers false when the switch "fail" is set.
    Q_INVOKABLE bool AppEntryPoint(const KAppContext &context, const KAppObj &)
    {
        QJsonObject switches;
        for (const QString &key : context.switches.keys())
            switches[key] = QJsonValue::fromVariant(context.switches.value(key));
        lumora::appendHomeLine("launches.jsonl", QJsonDocument({{"appId", context.appId},
                                                                {"source", context.source},
                                                                {"switches", switches}}));
        emit entered(context);
        return !context.switches.contains("fail");
    }

signals:
    /// The moment at which a real app would run. A listener may do all that an app may.
    void entered(const KAppContext &context);
};

/// The caller owns the object.
extern "C" QObject *GetAppEntryObject()
{
    return new AppEntry;
}

/// The sample offers nothing to scripts.
extern "C" void *GetExtensionJsApiObj()
{
    return nullptr;
}

#include "marrish.moc"
