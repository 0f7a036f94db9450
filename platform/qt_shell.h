#pragma once
// Opening web and mailto links from the about boxes. The boxes take a
// UrlOpener so tests can hand them a recorder instead of starting a browser.
#include <QString>

namespace vk {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void open(const QString& url) = 0;
};

// Hands the link to the desktop (browser, mail program) via QDesktopServices.
class QtUrlOpener final : public UrlOpener {
 public:
  void open(const QString& url) override;
};

}  // namespace vk
