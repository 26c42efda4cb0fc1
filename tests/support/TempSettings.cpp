/*
 * Each store's folder becomes XDG_CONFIG_HOME before the application key is set, so the key is
 * loaded from that folder.
 */
#include "tests/support/TempSettings.h"

#include <cstdlib>

#include "platform/registry.h"

namespace {
void UseConfigHome(const std::string& folder) {
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  pellora::registry::SetRegistryKey(L"Corvell.Pellora.Studio");
}
}  // namespace

void TempSettingsTest::SetUp() { UseConfigHome(home.path()); }

void TempSettingsTest::FreshStore() {
  // Replacing the pointer removes any earlier fresh folder.
  m_fresh = std::make_unique<TempFolder>();
  UseConfigHome(m_fresh->path());
}
