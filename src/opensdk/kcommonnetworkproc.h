#pragma once

#include "opensdk/networkproc.h"

/// The HTTP verb of an Operation; empty for a Download, and for what is no operation.
QString methodToVerb(int method);

/// `text` as it may stand in a URL's query, whatever it holds.
QString percentEncoded(const QString &text);

/// Sends an unsigned JSON request, and takes any reply for a success. The base of all processors.
class KCommonNetWorkProc : public QObject, public INetworkProc
{
public:
    using QObject::QObject;

    bool buildRequest(FetchkitParams *download, const RequestParam &request) override;
    bool parseResponse(opensdk::RequestTask *task) override;

protected:
    /// Adds the headers that identify the signed-in account, as far as they are to be had. The
    /// account's cookie goes in front of the request's own.
    virtual bool applyAccountAuth(const RequestParam &request, const QString &url,
                                  const QString &verb, FetchkitParams *download);
    virtual QString responseText(FetchkitTask *task);
};

/// Saves a Download in the file that the request names, without the account's headers.
class KCdnResNetworkProc : public KCommonNetWorkProc
{
public:
    using KCommonNetWorkProc::KCommonNetWorkProc;

    bool buildRequest(FetchkitParams *download, const RequestParam &request) override;
};

using KCommonNetWorkProc_Factory = NetworkProcFactory<KCommonNetWorkProc>;
using KCdnResNetworkProc_Factory = NetworkProcFactory<KCdnResNetworkProc>;
