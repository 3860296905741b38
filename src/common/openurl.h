#pragma once

#include <QString>

/// Opens `url` with the desktop's handler, provided that the runtime's URL check accepts it.
void openCheckedUrl(const QString &url);

/// The same on the global thread pool. An empty URL starts no job.
void openCheckedUrlInBackground(const QString &url);
