// Operations a binding could not call. Built with -DCASE=N by CTest: case 0 compiles, every other case
// must be refused by the compiler with the type builder's own message.
#include "engine/scene/TypeBuilder.h"

namespace {

class Widget : public zel::Component {
    ZEL_COMPONENT(Widget)
public:
    void Show() {}
    void Scale(double) {}
    int Count() { return 0; }
    void Move(int, int) {}
    static void Describe(zel::TypeBuilder<Widget>& t) {
        t.Op("Show", &Widget::Show);
#if CASE == 1
        t.Op("Scale", &Widget::Scale);
#elif CASE == 2
        t.Op("Count", &Widget::Count);
#elif CASE == 3
        t.Op("Move", &Widget::Move);
#endif
    }
};

}  // namespace

void RegisterWidget(zel::ComponentRegistry& r) { r.Register<Widget>(); }
