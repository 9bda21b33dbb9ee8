#pragma once

// The test application's command KeysDialog and the resources of its dialog.
void registerKeysDialog();
void unregisterKeysDialog();
