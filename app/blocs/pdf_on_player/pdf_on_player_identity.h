#pragma once

#include "toolkit/bloc/identity.h"

#include <variant>

// Makes the PDF panel's events and states compare by identity: copies of one
// object are equal, two objects made apart never are, whatever they carry. So
// every event gives a new state and every panel rebuilds, even when the same
// PDF is opened twice.
using PdfOnPlayerIdentity = tk::Identity<std::monostate>;
