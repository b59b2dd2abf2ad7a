/*
 * Exercises calling component methods by name through an object. Receiver ties strings to its
 * methods in its constructor, and the tests then send those strings with or without an argument
 * and read the fields the handlers changed. They cover several receivers on one object, names
 * nobody registered, inactive objects, broadcasts down a tree and a handler that throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

namespace {

struct Data : MessageObject {
    int value = 0;
};

class Receiver : public Behaviour {
public:
    // Starts at -1, a value no test sends, so an unchanged field proves that no message arrived.
    int index = -1;
    int plain = 0;
    std::shared_ptr<Data> data;
    Receiver() {
        Method("setIndex", &Receiver::SetIndex);
        // The string is what a sender must use, and it need not match the method's name:
        // "OnChangeLang" ends up in Plain.
        Method("OnChangeLang", &Receiver::Plain);
        Method("SetData", &Receiver::SetData);
        Method("Fail", &Receiver::Fail);
    }
    void SetIndex(int i) { index = i; }
    void Plain() { ++plain; }
    void SetData(std::shared_ptr<Data> d) { data = std::move(d); }
    void Fail() { throw std::runtime_error("bad cell"); }
};

class MessageTest : public ::testing::Test {
protected:
    TestApplication t;
};

}  // namespace

TEST_F(MessageTest, SendMessageReachesEveryReceiverOnTheObjectWithItsArgument) {
    SceneObject* obj = SceneObject::Create("cell");
    auto* a = obj->AddComponent<Receiver>();
    auto* b = obj->AddComponent<Receiver>();
    EXPECT_TRUE(obj->SendMessage("setIndex", 7));
    EXPECT_EQ(a->index, 7);
    EXPECT_EQ(b->index, 7);
    auto d = std::make_shared<Data>();
    d->value = 3;
    obj->SendMessage("SetData", d);
    ASSERT_TRUE(a->data);
    EXPECT_EQ(a->data->value, 3);
}

TEST_F(MessageTest, SendMessageWithoutAReceiverIsNotAnError) {
    SceneObject* obj = SceneObject::Create("cell");
    obj->AddComponent<Receiver>();
    // A name without a handler shows in the return value alone, so senders that care have to look
    // at it.
    EXPECT_FALSE(obj->SendMessage("NoOneListens"));
}

TEST_F(MessageTest, InactiveObjectsGetNoMessages) {
    SceneObject* obj = SceneObject::Create("cell");
    auto* r = obj->AddComponent<Receiver>();
    obj->SetActive(false);
    obj->SendMessage("setIndex", 4);
    EXPECT_EQ(r->index, -1);
}

TEST_F(MessageTest, BroadcastReachesOnlyActiveDescendants) {
    SceneObject* root = SceneObject::Create("root");
    auto* top = root->AddComponent<Receiver>();
    SceneObject* shown = SceneObject::Create("shown", root->transform());
    auto* s = shown->AddComponent<Receiver>();
    SceneObject* hidden = SceneObject::Create("hidden", root->transform());
    auto* h = hidden->AddComponent<Receiver>();
    SceneObject* below = SceneObject::Create("below", hidden->transform());
    auto* b = below->AddComponent<Receiver>();
    // The object below keeps its own active flag but is inactive through this parent, so the
    // broadcast has to pass over the whole branch, not just its top.
    hidden->SetActive(false);
    root->BroadcastMessage("OnChangeLang");
    EXPECT_EQ(top->plain, 1);
    EXPECT_EQ(s->plain, 1);
    EXPECT_EQ(h->plain, 0);
    EXPECT_EQ(b->plain, 0);
}

TEST_F(MessageTest, CatchingFormReportsAReceiverError) {
    SceneObject* obj = SceneObject::Create("cell");
    obj->AddComponent<Receiver>();
    // The exception thrown by the handler becomes a false result here and does not reach the
    // caller.
    EXPECT_FALSE(obj->TrySendMessage("Fail"));
    EXPECT_TRUE(obj->TrySendMessage("setIndex", 1));
}
