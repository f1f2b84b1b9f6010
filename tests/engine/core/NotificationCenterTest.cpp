// The notification center: delivery by name and object, and observers that change the list
// while a notification is being delivered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "tests/support/TestDirector.h"

using namespace engine;

TEST(NotificationCenterTest, DeliversByNameAndOptionalObject) {
    testing_support::TestDirector harness;  // releases the nodes when done
    NotificationCenter center;
    std::vector<std::string> heard;
    int a, b, c;
    Node* sender = Node::create();
    Node* other = Node::create();
    center.addObserver(
        &a, [&](Ref*) { heard.push_back("a"); }, "event_come_to_foreground");
    center.addObserver(
        &b, [&](Ref* o) { heard.push_back(o == sender ? "b:sender" : "b:?"); },
        "event_come_to_foreground", sender);
    center.addObserver(
        &c, [&](Ref*) { heard.push_back("c"); }, "event_orientation_changed");
    // The same target for the same name twice keeps the first registration.
    center.addObserver(
        &a, [&](Ref*) { heard.push_back("a twice"); }, "event_come_to_foreground");

    EXPECT_EQ(center.postNotification("event_come_to_foreground", sender), 2);
    EXPECT_EQ(center.postNotification("event_come_to_foreground", other), 1);
    // A post without an object reaches b too, handing it the object it registered with.
    EXPECT_EQ(center.postNotification("event_come_to_foreground"), 2);
    EXPECT_EQ(center.postNotification("nobody listens"), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b:sender", "a", "a", "b:sender"}));

    center.removeObserver(&a, "event_come_to_foreground");
    center.removeAllObservers(&b);
    EXPECT_EQ(center.postNotification("event_come_to_foreground", sender), 0);
    EXPECT_EQ(center.observerCount(), 1u);
}

TEST(NotificationCenterTest, ObserversMayChangeTheListDuringAPost) {
    NotificationCenter center;
    std::vector<std::string> heard;
    int first, second, late;
    center.addObserver(
        &first,
        [&](Ref*) {
            heard.push_back("first");
            center.removeAllObservers(&first);
            center.removeObserver(&second, "go");
            center.addObserver(
                &late, [&](Ref*) { heard.push_back("late"); }, "go");
        },
        "go");
    center.addObserver(
        &second, [&](Ref*) { heard.push_back("second"); }, "go");
    center.postNotification("go");
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    center.postNotification("go");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}
