#pragma once

// What the library takes from the files of its sibling plugins. A missing file is no error.

/// The resource files of the plugin "pelnor", which hold the local catalogue and its icons.
void registerAppListResources();
void unregisterAppListResources();

void installTranslations();
void uninstallTranslations();

/// In the cloud-service process, lets the configuration library of that process set itself up.
void initSorelAppConfig();
