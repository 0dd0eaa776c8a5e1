#include "Program.h"

int main()
{
    return starodavki::RunProgram();
}
