// The headers nearly every test program includes, parsed once for all of
// them (see pellora_test in tests/CMakeLists.txt).
#pragma once

#include "tools/precompiled/CoreHeaders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
