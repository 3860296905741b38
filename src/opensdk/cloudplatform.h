#pragma once

#include "opensdk/credential.h"
#include "opensdk/kcommonnetworkproc.h"

/// The base of the processors that sign for the cloud platform.
class KCloudPlatNetworkProc : public KCommonNetWorkProc
{
public:
    using KCommonNetWorkProc::KCommonNetWorkProc;

protected:
    virtual QString accessId() const { return credential.accessId; }
    virtual QString secretKey() const { return credential.secretKey; }
    /// Sets the headers that sign `data` at the present time.
    virtual bool signCloudRequest(FetchkitParams *download, const QString &id, const QString &key,
                                  const QByteArray &data);

private:
    static QString buildAuthorization(const QString &id, const QString &key,
                                      const QString &contentMd5, const QString &date);

    const CloudPlatCredential credential;
};

/// Asks for a login code. Of the request it reads only the body's "appid" and "additionalScopes".
class KCloudPlatGetLoginCode : public KCloudPlatNetworkProc
{
public:
    using KCloudPlatNetworkProc::KCloudPlatNetworkProc;

    bool buildRequest(FetchkitParams *download, const RequestParam &request) override;
};

using KCloudPlatGetLoginCode_Factory = NetworkProcFactory<KCloudPlatGetLoginCode>;
