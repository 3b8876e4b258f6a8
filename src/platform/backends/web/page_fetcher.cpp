#include "platform/backends/web/page_fetcher.h"

#include <cstring>
#include <memory>

#include <emscripten/fetch.h>

namespace eng {

namespace {

// What one fetch in flight carries to its end.
struct Pending {
  std::string name;
  FileFetcher::Done done;
};

void ended(emscripten_fetch_t* f) {
  std::unique_ptr<Pending> p(static_cast<Pending*>(f->userData));
  FileFetcher::Result r;
  if (f->status == 200) {
    r.ok = true;
    if (f->data && f->numBytes > 0) r.bytes.assign(f->data, static_cast<std::size_t>(f->numBytes));
  } else {
    // Status 0: no answer at all (the page offline and the file not kept).
    r.error = f->status == 0 ? std::string("no connection") : "the server answered " + std::to_string(f->status);
  }
  emscripten_fetch_close(f);
  p->done(std::move(r));
}

}  // namespace

void PageFetcher::fetch(const std::string& name, Done done) {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.userData = new Pending{name, std::move(done)};
  attr.onsuccess = &ended;
  attr.onerror = &ended;
  emscripten_fetch(&attr, name.c_str());
}

}  // namespace eng
