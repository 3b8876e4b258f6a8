#pragma once
// The data-folder subcommands of wordgame-levels, each on a --data-dir DIR:
//   convert [--count N] [--level NAME]   get_data_from_words_file3 (or Load_lev_Data of one file)
//   read-words [--entry N]               get_data_from_words_file
//   join-words                           get_data_from_words_file2
//   tag-add TAG COLOUR, tags             add_Tag, Get_All_Tags
//   task-set TASK STATUS                 set_task
// A tool that stops prints "<file>: <reason>" on standard error and exits with status 1.
#include <map>
#include <string>
#include <vector>

namespace levels {

/// Whether `command` is one of the data-folder subcommands.
bool is_data_command(const std::string& command);

/// Runs it; the exit status (0 done, 1 stopped on a fault, 2 bad arguments).
int run_data_command(const std::string& command, const std::vector<std::string>& positional,
                     const std::map<std::string, std::string>& opts);

/// The usage lines of the data-folder subcommands.
const char* data_command_usage();

}  // namespace levels
