#include "board/lev_word.h"

#include <nlohmann/json.hpp>

#include "board/level_rules.h"
#include "platform/text/log_text.h"

namespace board {

namespace {

using nlohmann::json;

std::optional<std::vector<std::string>> string_list(const json& v) {
  if (!v.is_array()) return std::nullopt;
  std::vector<std::string> out;
  out.reserve(v.size());
  for (const auto& e : v) {
    if (!e.is_string()) return std::nullopt;
    out.push_back(e.get<std::string>());
  }
  return out;
}

constexpr std::size_t kJsonErrorBytes = 160;  // the parser's own message and a little of the text

RecordResult fail(RecordFault f, std::string msg) {
  return RecordResult{std::nullopt, std::move(msg), f};
}

// The deepest nesting of arrays and objects in `line`, counted outside strings, stopping once it
// passes `limit`. A tree of deep nesting is copied and freed recursively: it is never built.
// Bytes that are not valid JSON may be counted differently from the parser, but the parser
// stops at the first such byte, before it nests any deeper.
int nesting_depth(std::string_view line, int limit) {
  int depth = 0, deepest = 0;
  bool in_string = false, escaped = false;
  for (char c : line) {
    if (in_string) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest && (deepest = depth) > limit) break;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

RecordResult parse_lev_word(std::string_view line) {
  if (line.size() > kMaxRecordBytes) {
    return fail(RecordFault::Json, "longer than any level record can be (" + std::to_string(line.size()) +
                                       " bytes, at most " + std::to_string(kMaxRecordBytes) + ")");
  }
  if (nesting_depth(line, kMaxRecordNesting) > kMaxRecordNesting) {
    return fail(RecordFault::Json, "nested deeper than a level record (" + std::to_string(kMaxRecordNesting) +
                                       " levels of arrays and objects)");
  }
  // The members' order is part of the format: the parser tells each top-level key as it reads
  // it (a repeated key too), so one JSON type serves the whole program.
  std::vector<std::string> keys;
  const json::parser_callback_t note_keys = [&keys](int depth, json::parse_event_t event, json& parsed) {
    if (depth == 1 && event == json::parse_event_t::key && keys.size() <= 3) keys.push_back(parsed.get<std::string>());
    return true;
  };
  json j;
#ifdef __EMSCRIPTEN__
  // The web build cannot catch exceptions (a throw would stop the page): parse without them.
  j = json::parse(line.begin(), line.end(), note_keys, false);
  if (j.is_discarded()) return fail(RecordFault::Json, "not valid JSON");
#else
  try {
    j = json::parse(line.begin(), line.end(), note_keys);
  } catch (const nlohmann::json::exception& e) {
    // The parser's message ends with the text it last read, which may be most of the line.
    return fail(RecordFault::Json, "not valid JSON: " + text::log_safe(e.what(), kJsonErrorBytes));
  }
#endif
  if (!j.is_object()) return fail(RecordFault::Json, "not a JSON object");
  static constexpr const char* kKeys[] = {"a", "d", "o"};
  std::size_t i = 0;
  for (; i < keys.size(); ++i) {
    if (i >= 3) return fail(RecordFault::Members, "unexpected member \"" + text::quoted(keys[i]) + "\"");
    if (keys[i] != kKeys[i]) {
      return fail(RecordFault::Members, "member " + std::to_string(i + 1) + " is \"" + text::quoted(keys[i]) + "\", expected \"" +
                  kKeys[i] + "\" (members are \"a\", \"d\", \"o\" in that order)");
    }
  }
  if (i < 3) return fail(RecordFault::Members, std::string("missing member \"") + kKeys[i] + "\"");
  lev_word rec;
  auto a = string_list(j["a"]);
  if (!a) return fail(RecordFault::Types, "\"a\" is not an array of strings");
  auto d = string_list(j["d"]);
  if (!d) return fail(RecordFault::Types, "\"d\" is not an array of strings");
  if (!j["o"].is_string()) return fail(RecordFault::Types, "\"o\" is not a string");
  rec.a = std::move(*a);
  rec.d = std::move(*d);
  rec.o = j["o"].get<std::string>();
  return RecordResult{std::move(rec), {}, RecordFault::None};
}

std::string write_lev_word(const lev_word& rec) {
  json j;  // its keys in sorted order: "a", "d", "o", as the format has them
  j["a"] = rec.a;
  j["d"] = rec.d;
  j["o"] = rec.o;
  // Replace keeps a record with a stray bad byte writable; the tools refuse such words earlier.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<std::string> split_plain(std::string_view text, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t pos = text.find(sep, start);
    if (pos == std::string_view::npos) {
      out.emplace_back(text.substr(start));
      return out;
    }
    out.emplace_back(text.substr(start, pos - start));
    start = pos + 1;
  }
}

std::optional<int> parse_decimal(std::string_view t) {
  if (t.empty() || t.size() > 4) return std::nullopt;
  if (t.size() > 1 && t[0] == '0') return std::nullopt;
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

FieldResult<WordEntry> parse_word_entry(std::string_view entry) {
  auto f = split_plain(entry, kFieldSeparator);
  if (f.size() != 3) {
    return {std::nullopt, "entry \"" + text::quoted(entry) + "\" has " + std::to_string(f.size()) +
                              " fields, expected word,column,row"};
  }
  if (f[0].empty()) return {std::nullopt, "entry \"" + text::quoted(entry) + "\" has no word"};
  auto c = parse_decimal(f[1]);
  auto r = parse_decimal(f[2]);
  if (!c || !r) {
    return {std::nullopt,
            "entry \"" + text::quoted(entry) + "\": column and row must be decimal integers"};
  }
  return {WordEntry{f[0], *c, *r}, {}};
}

FieldResult<GridField> parse_grid_field(std::string_view o) {
  auto f = split_plain(o, kFieldSeparator);
  if (f.size() != 3) {
    return {std::nullopt, "\"o\" is \"" + text::quoted(o) + "\", expected columns,rows,letters"};
  }
  auto c = parse_decimal(f[0]);
  auto r = parse_decimal(f[1]);
  if (!c || !r) {
    return {std::nullopt, "\"o\" is \"" + text::quoted(o) +
                              "\": columns and rows must be decimal integers"};
  }
  return {GridField{*c, *r, f[2]}, {}};
}

std::string format_word_entry(const WordEntry& e) {
  return e.word + kFieldSeparator + std::to_string(e.column) + kFieldSeparator +
         std::to_string(e.row);
}

std::string format_grid_field(const GridField& g) {
  return std::to_string(g.columns) + kFieldSeparator + std::to_string(g.rows) + kFieldSeparator +
         g.letters;
}

}  // namespace board
