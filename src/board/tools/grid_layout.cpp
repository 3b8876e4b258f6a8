#include "board/tools/grid_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace levels {

namespace {

constexpr int kSize = 40;  // working area; words start near the middle
constexpr int kOrigin = 16;
constexpr std::uint8_t kAcross = 1;
constexpr std::uint8_t kDown = 2;

// Working grid with y growing downwards; converted to bottom-based rows at the end.
struct Board {
  std::array<std::array<char32_t, kSize>, kSize> cell{};
  std::array<std::array<std::uint8_t, kSize>, kSize> dir{};
  // The item that first filled each cell (a crossing cell's second word is the crossing one).
  std::array<std::array<std::int16_t, kSize>, kSize> owner{};
  std::vector<int> crossed;  // crossings of each item so far
  std::vector<std::size_t> lengths;
  int min_x = kSize, max_x = -1, min_y = kSize, max_y = -1;
  struct Item {
    int word, x, y;
    bool across;
  };
  std::vector<Item> items;
  int crossings = 0;

  Board() {
    for (auto& row : owner) row.fill(-1);
  }

  bool empty(int x, int y) const {
    return x < 0 || y < 0 || x >= kSize || y >= kSize || cell[y][x] == 0;
  }

  // Crossings the word would make, or -1 when it cannot go there.
  int check(const std::u32string& w, int x, int y, bool across, const LayoutLimits& lim) const {
    const int n = static_cast<int>(w.size());
    const int dx = across ? 1 : 0, dy = across ? 0 : 1;
    const int ex = x + dx * (n - 1), ey = y + dy * (n - 1);
    if (x < 1 || y < 1 || ex >= kSize - 1 || ey >= kSize - 1) return -1;
    if (!items.empty()) {
      int nx0 = std::min(min_x, x), nx1 = std::max(max_x, ex);
      int ny0 = std::min(min_y, y), ny1 = std::max(max_y, ey);
      if (nx1 - nx0 + 1 > lim.max_columns || ny1 - ny0 + 1 > lim.max_rows) return -1;
    }
    if (!empty(x - dx, y - dy) || !empty(ex + dx, ey + dy)) return -1;
    const std::uint8_t bit = across ? kAcross : kDown;
    int cross = 0;
    for (int k = 0; k < n; ++k) {
      int cx = x + dx * k, cy = y + dy * k;
      if (cell[cy][cx] != 0) {
        if (cell[cy][cx] != w[k] || (dir[cy][cx] & bit)) return -1;
        // A word whose every letter is crossed fills in by itself: never make one.
        int o = owner[cy][cx];
        if (crossed[o] + 1 >= static_cast<int>(lengths[o])) return -1;
        ++cross;
      } else if (!empty(cx + dy, cy + dx) || !empty(cx - dy, cy - dx)) {
        return -1;
      }
    }
    if (cross >= n) return -1;
    return cross;
  }

  void put(int word, const std::u32string& w, int x, int y, bool across, int cross) {
    const int dx = across ? 1 : 0, dy = across ? 0 : 1;
    const int self = static_cast<int>(items.size());
    for (int k = 0; k < static_cast<int>(w.size()); ++k) {
      int cx = x + dx * k, cy = y + dy * k;
      if (cell[cy][cx] != 0) {
        ++crossed[owner[cy][cx]];
      } else {
        owner[cy][cx] = static_cast<std::int16_t>(self);
      }
      cell[cy][cx] = w[k];
      dir[cy][cx] |= across ? kAcross : kDown;
    }
    crossed.push_back(cross);
    lengths.push_back(w.size());
    min_x = std::min(min_x, x);
    min_y = std::min(min_y, y);
    max_x = std::max(max_x, x + dx * (static_cast<int>(w.size()) - 1));
    max_y = std::max(max_y, y + dy * (static_cast<int>(w.size()) - 1));
    items.push_back({word, x, y, across});
    crossings += cross;
  }
};

double shape_penalty(int cols, int rows, double target) {
  double aspect = static_cast<double>(cols) / rows;
  double p = std::abs(std::log(aspect / target)) * 3.0;
  if (rows > cols) p += 3.0 * (rows - cols);  // the board area is wider than tall
  if (!acceptable_shape(cols, rows)) p += 50.0;
  return p;
}

}  // namespace

std::vector<int> covered_words(const std::vector<WordCells>& words) {
  // Cells a word of each direction passes through; a word is covered when a word of the other
  // direction passes through every one of its cells.
  std::set<std::pair<int, int>> across_cells, down_cells;
  auto cell = [](const WordCells& w, int k) {
    return std::pair<int, int>{w.column + (w.across ? k : 0), w.row - (w.across ? 0 : k)};
  };
  for (const auto& w : words) {
    for (int k = 0; k < w.length; ++k) (w.across ? across_cells : down_cells).insert(cell(w, k));
  }
  std::vector<int> out;
  for (int i = 0; i < static_cast<int>(words.size()); ++i) {
    const auto& w = words[i];
    const auto& other = w.across ? down_cells : across_cells;
    bool all = w.length > 0;
    for (int k = 0; k < w.length && all; ++k) all = other.count(cell(w, k)) > 0;
    if (all) out.push_back(i);
  }
  return out;
}

bool acceptable_shape(int columns, int rows) {
  int lo = std::min(columns, rows), hi = std::max(columns, rows);
  return hi <= 2 * lo + 1 && rows <= columns + 2;
}

std::optional<Layout> GridLayout::build(const std::vector<std::u32string>& words, int target,
                                        int attempts, Rng& rng) const {
  if (words.empty()) return std::nullopt;
  const std::u32string& first = words[0];
  if (static_cast<int>(first.size()) > limits_.max_columns) return std::nullopt;

  std::optional<Layout> best;
  std::vector<int> order;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    Board b;
    b.put(0, first, kOrigin, kOrigin, true, 0);
    // Keep the caller's preference but let later attempts try other orders: each word's
    // position is its rank plus a random slide.
    order.clear();
    for (int i = 1; i < static_cast<int>(words.size()); ++i) order.push_back(i);
    if (attempt > 0) {
      std::vector<std::pair<double, int>> keyed;
      for (int i : order) keyed.push_back({i + rng.unit() * (2.0 + attempt), i});
      std::sort(keyed.begin(), keyed.end());
      for (std::size_t k = 0; k < keyed.size(); ++k) order[k] = keyed[k].second;
    }
    for (int wi : order) {
      if (static_cast<int>(b.items.size()) >= target) break;
      const std::u32string& w = words[wi];
      // Every crossing of this word with a placed cell of the same letter.
      double best_score = -1e9;
      int bx = 0, by = 0, bc = 0;
      bool bacross = true, found = false;
      for (const auto& it : b.items) {
        const std::u32string& pw = words[it.word];
        for (int pk = 0; pk < static_cast<int>(pw.size()); ++pk) {
          int px = it.x + (it.across ? pk : 0), py = it.y + (it.across ? 0 : pk);
          for (int k = 0; k < static_cast<int>(w.size()); ++k) {
            if (w[k] != pw[pk]) continue;
            bool across = !it.across;
            int x = across ? px - k : px, y = across ? py : py - k;
            int cross = b.check(w, x, y, across, limits_);
            if (cross < 1) continue;
            int ex = x + (across ? static_cast<int>(w.size()) - 1 : 0);
            int ey = y + (across ? 0 : static_cast<int>(w.size()) - 1);
            int cols = std::max(b.max_x, ex) - std::min(b.min_x, x) + 1;
            int rows = std::max(b.max_y, ey) - std::min(b.min_y, y) + 1;
            double s = cross * 4.0 - shape_penalty(cols, rows, limits_.target_aspect) -
                       0.15 * cols * rows + rng.unit() * 1.5;
            if (s > best_score) {
              best_score = s;
              bx = x, by = y, bc = cross, bacross = across, found = true;
            }
          }
        }
      }
      if (found) b.put(wi, w, bx, by, bacross, bc);
    }
    int cols = b.max_x - b.min_x + 1, rows = b.max_y - b.min_y + 1;
    if (!acceptable_shape(cols, rows)) continue;
    double score = static_cast<double>(b.items.size()) * 100.0 + b.crossings * 3.0 -
                   shape_penalty(cols, rows, limits_.target_aspect) * 4.0 - 0.2 * cols * rows;
    if (best && best->score >= score) continue;
    Layout l;
    l.columns = cols;
    l.rows = rows;
    l.crossings = b.crossings;
    l.score = score;
    for (const auto& it : b.items) {
      l.words.push_back(PlacedWord{it.word, it.x - b.min_x, b.max_y - it.y, it.across});
    }
    best = std::move(l);
    // Once every word has a place, a few more attempts only polish the shape.
    if (static_cast<int>(best->words.size()) >= target && attempt >= 8) break;
  }
  return best;
}

}  // namespace levels
