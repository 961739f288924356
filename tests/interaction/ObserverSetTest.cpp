/*
 * Checks whom an observer set tells, and in what order, when observers are added twice, come and
 * go during a round, or start another round. Each listener adds its letter to one string, which
 * then shows the whole course.
 */
#include <Orvanto/interaction/ObserverSet.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Orvanto::Testing {
namespace {

class ObserverSetTest : public testing::Test {
protected:
    struct Listener {
        char name;
        std::function<void()> reaction;

        void Hear(std::string& heard)
        {
            heard += name;
            if (const auto once = std::exchange(reaction, nullptr)) {
                once();
            }
        }
    };

    ObserverSetTest()
    {
        // Listener 0 is added twice, and Add accepts it both times, yet it is told once.
        for (const int i : {2, 0, 1, 0}) {
            EXPECT_TRUE(observers.Add(&listeners[i]));
        }
    }

    void Tell() { observers.Notify(&Listener::Hear, heard); }

    Listener listeners[4] = {{'a'}, {'b'}, {'c'}, {'d'}};
    ObserverSet<Listener> observers;
    std::string heard;
};

TEST_F(ObserverSetTest, TellsEachOnceInAddressOrder)
{
    EXPECT_FALSE(observers.Add(nullptr));
    EXPECT_FALSE(observers.Remove(&listeners[3]));
    Tell();
    EXPECT_EQ(heard, "abc");
}

TEST_F(ObserverSetTest, ObserversMayComeAndGoWhileTold)
{
    // In the first round b is gone before its turn and d is reached, giving acd. When c adds b
    // again, its place has passed, so b waits for the second round: bcd.
    listeners[0].reaction = [&] {
        observers.Remove(&listeners[0]);
        observers.Remove(&listeners[1]);
        observers.Add(&listeners[3]);
    };
    listeners[2].reaction = [&] { observers.Add(&listeners[1]); };
    Tell();
    Tell();
    EXPECT_EQ(heard, "acdbcd");
}

TEST_F(ObserverSetTest, NotificationsNest)
{
    // The inner round runs to its end within b's turn: ab, then abc, then the outer c.
    listeners[1].reaction = [&] { Tell(); };
    Tell();
    EXPECT_EQ(heard, "ababcc");
}

} // namespace
} // namespace Orvanto::Testing
