// The program's entry: start-up, the event loop, shutdown.
#include "app/startup.h"

int main(int argc, char** argv)
{
    CBrivantoStartup startup(argc, argv);
    const int iCode = startup.Exec();
    startup.Shutdown();
    return iCode;
}
