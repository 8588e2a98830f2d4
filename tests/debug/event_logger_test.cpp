/*
 * Checks which trace lines ConsoleEventLogger writes as entities change between WillExecute and
 * DidExecute, by comparing the whole ordered list held by a recording logger.
 */
#include "debug/tools/event_logger.h"

#include <gtest/gtest.h>

#include "match3/model/contexts.h"

namespace calverin::debug {
namespace {

struct TraceRecorder final : ILogger {
    void Trace(std::string_view message) override { lines.emplace_back(message); }
    void Debug(std::string_view) override {}
    void Info(std::string_view) override {}
    void Warn(std::string_view) override {}
    void Error(std::string_view) override {}
    void Fatal(std::string_view) override {}

    std::vector<std::string> lines;
};

TEST(EventLogger, GroupsChangesUnderTheSystemThatMadeThem) {
    Contexts contexts;
    const auto log = Make<TraceRecorder>();
    const auto logger = Make<ConsoleEventLogger>(log);
    logger->Initialize(contexts.allContexts());
    // The second call must not double the lines: the expected list has each change once.
    logger->Initialize(contexts.allContexts());

    // Nothing changes under Idle, so neither its opening nor its closing line is expected.
    logger->WillExecute("Idle");
    logger->DidExecute("Idle");
    logger->WillExecute("Builder");
    contexts.input.CreateEntity().Destroy();
    // The entity made during this pause leaves no "Created" line, though its component is logged
    // afterwards.
    logger->active = false;
    GameEntity& entity = contexts.game.CreateEntity();
    logger->active = true;
    entity.setCrystal(true);
    logger->DidExecute("Builder");
    // After the reset, destroying the entity must add nothing.
    logger->Reset();
    entity.Destroy();

    const std::vector<std::string> expected = {"Will execute Builder", "Created entity: 0@Input",
                                               "Destroyed entity: 0@Input", "Added component [0@Game] Crystal",
                                               "Did execute Builder"};
    EXPECT_EQ(log->lines, expected);
}

}  // namespace
}  // namespace calverin::debug
