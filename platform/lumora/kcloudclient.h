#pragma once

#include <QObject>

/// The process's link to the suite's cloud service. Owned by the application; GUI thread.
class KCloudClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userID READ userId)

public:
    bool isLoggedIn() const;

private:
    QString userId() const;
};
