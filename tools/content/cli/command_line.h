// The command line that calverin-pack and calverin-content share. It has the subcommands that need no game; a program
// adds its own through `app()`.
#pragma once

#include <memory>
#include <string>

#include "content/pack/products.h"
#include "content/sources/source_tree.h"

namespace CLI {
class App;
class Validator;
}  // namespace CLI

namespace calverin::content {

/// A number from `least` to `most`; unlike CLI::Range, it refuses "nan", which no comparison holds false for.
CLI::Validator NumberFrom(double least, double most);

class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    CLI::App& app() { return *_app; }
    const Path& sources() const { return _sources.folder; }
    const Path& pack() const { return _pack; }
    Problems& problems() { return _problems; }

    /// Brings the pack up to date, unless there are problems.
    Catalogue Build();

    /// Runs the subcommand, prints the problems and returns the exit code.
    int Run(int argc, char** argv);

private:
    void AddSheetCommand();
    /// The one that `--cache` names, else the default, else a private one for this run.
    Cache cache();
    std::string UnknownSubcommand(const std::string& word) const;

    std::unique_ptr<CLI::App> _app;
    SourceTree _sources;
    Path _pack;
    Path _cache;
    std::unique_ptr<PrivateCacheFolder> _privateCache;
    Problems _problems;
};

}  // namespace calverin::content
