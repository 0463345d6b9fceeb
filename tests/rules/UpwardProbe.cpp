// Compiled as a source of rules/ is: the main frame lies layers above and is not found.
#include "shell/MainFrame.h"
