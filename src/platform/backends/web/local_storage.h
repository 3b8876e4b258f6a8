#pragma once
// The browser's local storage as a StorageArea. Values are byte strings kept one byte a UTF-16
// unit (so the preference text reads as itself in the browser's tools); a value someone else
// wrote with wider characters comes back as its UTF-8 bytes, which never decode as ours. Copies
// are made inside the browser, so a value kept aside is exactly what was stored.
#include "platform/prefs/storage_prefs.h"

namespace eng {

class LocalStorage : public StorageArea {
 public:
  bool available(std::string& error) override;
  bool get(const std::string& key, std::string& out) override;
  bool contains(const std::string& key) override;
  bool set(const std::string& key, std::string_view bytes, std::string& error) override;
  bool copy(const std::string& from, const std::string& to, std::string& error) override;
  void remove(const std::string& key) override;
};

}  // namespace eng
