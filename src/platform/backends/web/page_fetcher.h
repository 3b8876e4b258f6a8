#pragma once
// The page's fetcher of shipped files: a GET of the name beside the page (the service worker
// answers from its cache what an earlier visit fetched). Each answer comes on the main thread
// between frames. Lives as long as the page.
#include "platform/services/file_fetcher.h"

namespace eng {

class PageFetcher : public FileFetcher {
 public:
  void fetch(const std::string& name, Done done) override;
};

}  // namespace eng
