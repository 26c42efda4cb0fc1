// A settings store of its own for one test: the config home is a fresh
// folder and the application key is loaded from it.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

class TempSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Starts over with an empty store in a new folder.
  void FreshStore();
  TempFolder home;

 private:
  std::unique_ptr<TempFolder> m_fresh;
};
