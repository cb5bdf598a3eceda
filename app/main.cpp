#include "quarvel_application.h"
#include "quarvelringu.h"

int main(int argc, char* argv[])
{
    quarvel::QuarvelApplication app(argc, argv);
    quarvel::TFormMain form;
    form.show();
    return app.exec();
}
