#include "app/Program.h"

int main()
{
    return starodavki::RunProgram();
}
