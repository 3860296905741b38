#pragma once

#include "opensdk/request.h"

#include <map>
#include <memory>

/// Builds one kind of request and reads its replies. Every processor is a QObject too, and is
/// destroyed by its parent. GUI thread.
class INetworkProc
{
public:
    /// False when the request cannot be sent.
    virtual bool buildRequest(FetchkitParams *download, const RequestParam &request) = 0;
    /// Fills the task's result, or else its error.
    virtual bool parseResponse(opensdk::RequestTask *task) = 0;

protected:
    ~INetworkProc() = default;
};

class INetworkProcFactory
{
public:
    virtual INetworkProc *create(QObject *parent) = 0;
    virtual ~INetworkProcFactory() = default;
};

template <class Proc>
class NetworkProcFactory : public INetworkProcFactory
{
public:
    INetworkProc *create(QObject *parent) override { return new Proc(parent); }
};

/// Owns the factories, by processor name, until the process ends. It is filled while the library
/// loads, and only read afterwards.
class NetworkProcFactoryRegistry
{
public:
    static NetworkProcFactoryRegistry &instance();

    template <class Factory>
    void add(const QString &name)
    {
        factories[name] = std::make_unique<Factory>();
    }

    /// Null for a name that has none.
    INetworkProcFactory *findFactory(const QString &name) const;

private:
    std::map<QString, std::unique_ptr<INetworkProcFactory>> factories;
};

/// Empty for a type that has no processor.
QString requestTypeToProcName(int requestType);
