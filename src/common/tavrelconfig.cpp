#include "common/tavrelconfig.h"

#include "common/host.h"
#include "common/json.h"

#include <lumora/ksm4encrypt.h>
#include <vantor/quillon.h>
#include <vantor/settings.h>

#include <QCryptographicHash>

namespace {

QByteArray cipherSwitch(const char *key)
{
    return QByteArray::fromHex(vantor::quillon::value("TavrelConfig", key).toLatin1());
}

/// Empty when nothing is stored, or it cannot be decrypted.
QJsonObject readStoredJson()
{
    constexpr int kCipherValueSize = 16;

    const QByteArray seed = cipherSwitch("keySeed");
    const QByteArray iv = cipherSwitch("iv");
    if (seed.size() != kCipherValueSize || iv.size() != kCipherValueSize)
        return {};

    const vantor::KCommonSettings settings(QSettings::UserScope);
    const QByteArray ciphertext = settings.value("secdoc/tavrel/appconfig").toByteArray();
    const QByteArray key = QCryptographicHash::hash(seed, QCryptographicHash::Md5);
    QByteArray plaintext;
    if (!KSm4Encrypt::stdSM4Decrypt(key, iv, ciphertext, plaintext))
        return {};
    return jsonObjectFromBytes(QByteArray::fromBase64(plaintext));
}

bool buildTavrelUrl(QString &iconCenter, QString &iconNav, QString &url)
{
    const QString domain = tavrelDomainUrl();
    if (domain.isEmpty())
        return false;

    const bool hasPath = domain.count('/') > (domain.contains("://") ? 2 : 0);
    const QString webPath = hasPath ? domain.left(domain.lastIndexOf('/')) : domain;
    for (QString *text : {&iconCenter, &iconNav, &url})
        text->replace("{{webpath}}", webPath);
    return true;
}

} // namespace

bool isTavrelEnabled()
{
    return vantor::quillon::intValue("TavrelVersionFlag", "value") != 0;
}

QString tavrelDomainUrl()
{
    return domainUrl("securitydoc");
}

std::optional<TavrelConfig> parseTavrelConfig(const QJsonObject &json)
{
    TavrelConfig config{json["pc_icon_center"].toString(), json["pc_icon_nav"].toString(),
                        json["title"].toString(), json["content"].toString(),
                        json["url"].toString()};
    if (!buildTavrelUrl(config.iconCenter, config.iconNav, config.url))
        return std::nullopt;
    return config;
}

std::optional<TavrelConfig> loadTavrelConfig()
{
    if (!isTavrelEnabled())
        return std::nullopt;
    const auto config = parseTavrelConfig(readStoredJson());
    if (!config || config->iconCenter.isEmpty() || config->iconNav.isEmpty()
        || config->title.isEmpty() || config->content.isEmpty() || config->url.isEmpty())
        return std::nullopt;
    return config;
}

bool isTavrelConfigStored()
{
    return loadTavrelConfig().has_value();
}

bool applyTavrelConfig(QJsonObject &appJson)
{
    const auto config = loadTavrelConfig();
    if (!config)
        return false;

    QJsonObject extends = appJson.value("extends").toObject();
    extends["icon_url"] = tavrelIconJson(config->iconCenter, config->iconNav);
    appJson["extends"] = extends;
    appJson["description"] = config->content;
    appJson["name"] = config->title;
    appJson["webapp_title"] = config->title;
    appJson["webapp_url"] = config->url;
    return true;
}

QJsonArray tavrelIconJson(const QString &iconCenter, const QString &iconNav)
{
    return {QJsonObject{{"iconName", "app_tavrel"}, {"url", iconCenter}},
            QJsonObject{{"iconName", "nav_tavrel"}, {"url", iconNav}}};
}
