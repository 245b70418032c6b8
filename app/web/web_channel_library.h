#pragma once

#include <QString>

// Qt WebChannel's client library (qwebchannel.js), which a page's script
// needs to reach the objects the app registers on the page's channel.
// Throws std::runtime_error when the resource is missing.
[[nodiscard]] QString webChannelLibrary();
