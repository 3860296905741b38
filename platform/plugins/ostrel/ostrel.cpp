// The configuration library of the cloud-service process. It has nothing to configure here, and
// only notes that it was called.

#include <lumora/kxloggerlite.h>

extern "C" void initappconfig()
{
    KxLoggerLite::writeMsg(KxLoggerLite::Info(), L"ostrel", L"app configuration initialised");
}
