// What the three data functions of a chapter script build their records with. It assembles what it is given, and leaves
// the checking to those who make models of the records.
#pragma once

#include "platform/script/script_interpreter.h"

namespace calverin {

class DataFactory final : public ScriptModule {
public:
    std::map<std::string, HostFunction> Operations() override;
};

}  // namespace calverin
