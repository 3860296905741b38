#pragma once

// What the framework's own sources share. Nothing outside lumora includes this.

#include "setup.h"

namespace lumora {

bool isWithheld(setup::Service service);

template <class T>
T *offered(setup::Service service, T *object)
{
    return isWithheld(service) ? nullptr : object;
}

const setup::Account &signedInAccount();

/// The folder from which a plugin can be fetched; empty when the store lacks it.
QString storePathOf(const QString &plugin);

} // namespace lumora
