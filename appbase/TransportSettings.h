// The service connection's limits as the user's settings give them: read
// into the defaults every new connection starts with.
#pragma once

#include "platform/net.h"

// The limits the settings store holds: each missing or unusable one at its
// default, each too large one at its bound. A stored text that is not a sane
// number is logged with the value used.
pellora::net::Timeouts ReadTransportSettings();
// Makes them the limits of every connection from now on.
void ApplyTransportSettings();
