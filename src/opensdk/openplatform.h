#pragma once

#include "opensdk/credential.h"
#include "opensdk/kcommonnetworkproc.h"

/// Sends an unsigned request to the open platform. A reply fails when its "status" is not 0, or
/// when it is neither empty nor a JSON object; the login's reply need not be one.
class KOpenPlatNetworkProc : public KCommonNetWorkProc
{
public:
    static constexpr int kRespondFailed = 1000;

    using KCommonNetWorkProc::KCommonNetWorkProc;

    bool parseResponse(opensdk::RequestTask *task) override;

protected:
    virtual QString accessId() const { return credential.accessId; }
    virtual QString secretKey() const { return credential.secretKey; }
    virtual QString openPlatSign(const QString &path, const QString &verb, const QString &body,
                                 const QString &time, const QString &key);
    /// Sets the headers that sign the request at the present time.
    virtual bool addOpenPlatHeaders(FetchkitParams *download, const QString &path,
                                    const QString &verb, const QString &body);

private:
    const OpenPlatCredential credential;
};

/// Signs its requests. A Download has no verb to sign, and cannot be sent.
class KOpenPlatAuthorize : public KOpenPlatNetworkProc
{
public:
    using KOpenPlatNetworkProc::KOpenPlatNetworkProc;

    bool buildRequest(FetchkitParams *download, const RequestParam &request) override;
};

using KOpenPlatNetworkProc_Factory = NetworkProcFactory<KOpenPlatNetworkProc>;
using KOpenPlatAuthorize_Factory = NetworkProcFactory<KOpenPlatAuthorize>;
