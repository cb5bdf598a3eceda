// Breaks the rules on purpose: the tools may not use the command-line program.
#include "app/form_main.h"
#include "cli/cli_command.h"
