// The content compiler as a step of the build. It links none of the game, so art needs no compiler run.
#include "content/cli/command_line.h"

int main(int argc, char** argv) {
    return calverin::content::CommandLine("Compiles the content of Calverin.").Run(argc, argv);
}
