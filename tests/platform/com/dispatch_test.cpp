// Calls by dispatch id, event connections and reference counting, on objects made in the test.
#include "com/dispatch.h"
#include "com/events.h"
#include "com/object.h"
#include "runtime/errors.h"
#include "test_support.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using com::DispId;
using com::InvokeKind;
using com::Variant;
using testing_support::errorOf;

constexpr com::ParamInfo PutLong[] = {{"value", com::VarType::Long, true}};
constexpr com::ParamInfo SwapParams[] = {{"A", com::VarType::Long, true}, {"B", com::VarType::Long, true}};
constexpr com::MemberInfo Members[] = {
    {1, "Value", com::MemberKind::PropertyPut, com::VarType::Long, PutLong},
    {1, "Value", com::MemberKind::PropertyGet, com::VarType::Long},
    {2, "ReadOnly", com::MemberKind::PropertyGet, com::VarType::Long},
    {3, "Swap", com::MemberKind::Method, com::VarType::Empty, SwapParams},
};
constexpr com::InterfaceInfo ISample = {com::guid("{5A5A5A5A-0000-0000-0000-000000000001}"), "_Sample",
                                        com::InterfaceDual, Members};
constexpr com::ParamInfo AskParams[] = {{"Answer", com::VarType::Long, true}};
constexpr com::MemberInfo EventMembers[] = {{1, "Ask", com::MemberKind::Method, com::VarType::Empty, AskParams},
                                            {2, "Done", com::MemberKind::Method, com::VarType::Empty}};
constexpr com::InterfaceInfo ISampleEvents = {com::guid("{5A5A5A5A-0000-0000-0000-000000000002}"), "__Sample",
                                              com::InterfaceDispatchOnly, EventMembers};

struct ISample2 : com::IDispatch {
    static constexpr com::Guid iid = com::guid("{5A5A5A5A-0000-0000-0000-000000000003}");
    using Base = com::IDispatch;
    virtual int32_t rawValue() = 0;
};

// Sample implements ISample2 and IEventSource through com::Object, which answers the interface
// queries and does the reference counting that the module object count checks below. Calls by id
// or name go to dispatcher_, and event connections go to events_.
class Sample final : public com::Object<ISample2, com::IEventSource> {
public:
    // The handlers are registered by the dispatch ids declared in Members, and the getter and
    // setter for id 1 share value_ by capturing this.
    Sample() : dispatcher_(ISample), events_(ISampleEvents) {
        dispatcher_.property(
            1, [this] { return Variant(value_); }, [this](const Variant& v) { value_ = v.toInt32(); });
        // Id 2 gets a getter only, matching its PropertyGet-only entry in Members, so a put on it
        // fails with 383.
        dispatcher_.property(2, [] { return Variant(7); });
        // The span views the caller's own array, so swapping its two entries is visible to the
        // caller after callMethod returns.
        dispatcher_.method(3, [](std::span<Variant> a) {
            std::swap(a[0], a[1]);
            return Variant();
        });
    }
    // Name lookup goes through the dispatcher, which matches "value" and "VALUE" alike to id 1 in
    // the test below.
    DispId idOfName(const QString& name) override { return dispatcher_.idOfName(name); }
    Variant invoke(DispId id, InvokeKind kind, std::span<Variant> args) override {
        return dispatcher_.invoke(id, kind, args);
    }
    int32_t rawValue() override { return value_; }
    // The connection point built from ISampleEvents refuses any other interface id with
    // CONNECT_E_CANNOTCONNECT.
    com::HRESULT advise(const com::Guid& iid, com::IDispatch* sink, uint32_t* cookie) override {
        return events_.advise(iid, sink, cookie);
    }
    com::HRESULT unadvise(uint32_t cookie) override { return events_.unadvise(cookie); }
    // This gives tests direct access to the connection point so they can fire events without going
    // through a dispatch call.
    com::ConnectionPoint& events() { return events_; }

private:
    com::Dispatcher dispatcher_;
    com::ConnectionPoint events_;
    int32_t value_ = 0;
};

TEST(Objects, AnswerQueriesAlongTheirInterfaceChainsAndCountReferences) {
    const long before = com::module().objects();
    {
        // adopt takes over the reference new already holds, so this Ptr is the first of the
        // counted references.
        auto sample = com::Ptr<Sample>::adopt(new Sample());
        EXPECT_EQ(com::module().objects(), before + 1);
        const auto dispatch = sample.query<com::IDispatch>();  // ISample2's base
        const auto own = sample.query<ISample2>();
        const auto events = sample.query<com::IEventSource>();
        const auto unknownA = dispatch.query<com::IUnknown>();
        const auto unknownB = events.query<com::IUnknown>();
        ASSERT_TRUE(dispatch && own && events);
        EXPECT_EQ(unknownA, unknownB);  // one identity
        EXPECT_FALSE(sample.query<com::IClassFactory>());
        // Out is preset to a non-null value so that the null check below proves a failed
        // QueryInterface clears it.
        void* out = reinterpret_cast<void*>(1);
        EXPECT_EQ(sample->QueryInterface(com::IClassFactory::iid, &out), com::E_NOINTERFACE);
        EXPECT_EQ(out, nullptr);
        // The six are sample, dispatch, own, events, unknownA and unknownB; this AddRef makes the
        // seventh, and the Release after it undoes it.
        EXPECT_EQ(sample->AddRef(), 7u);  // the Ptrs above hold six
        sample->Release();
    }
    EXPECT_EQ(com::module().objects(), before);  // the last release deleted it
}

TEST(Objects, TheModuleCanUnloadOnlyWithoutObjectsAndServerLocks) {
    // canUnload is true only while the module counts no live objects and no server locks.
    ASSERT_TRUE(com::module().canUnload());
    void* raw = nullptr;
    ASSERT_EQ(com::ClassFactory<Sample>::create(com::IClassFactory::iid, &raw), com::S_OK);
    auto factory = com::Ptr<com::IClassFactory>::adopt(static_cast<com::IClassFactory*>(raw));
    EXPECT_FALSE(com::module().canUnload());  // the factory itself is an object

    void* object = nullptr;
    // Passing an outer object asks for aggregation, which this factory refuses before creating
    // anything.
    EXPECT_EQ(factory->CreateInstance(factory.get(), com::IDispatch::iid, &object), com::CLASS_E_NOAGGREGATION);
    // The factory does create a Sample, but Sample does not implement IClassFactory, so the query
    // fails and object comes back null.
    EXPECT_EQ(factory->CreateInstance(nullptr, com::IClassFactory::iid, &object), com::E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    ASSERT_EQ(factory->CreateInstance(nullptr, com::IDispatch::iid, &object), com::S_OK);
    auto sample = com::Ptr<com::IDispatch>::adopt(static_cast<com::IDispatch*>(object));

    // The server lock is counted in the module apart from objects, so it keeps the module loaded
    // after both objects are released.
    factory->LockServer(true);
    factory.reset();
    sample.reset();
    EXPECT_FALSE(com::module().canUnload());  // locked
    EXPECT_EQ(com::module().locks(), 1);
    // Unlocking through the module directly drops the count from 1 to 0, which allows the unload.
    com::module().unlock();
    EXPECT_TRUE(com::module().canUnload());
}

TEST(Dispatch, CallsPropertiesAndMethodsByIdOrName) {
    auto sample = com::Ptr<Sample>::adopt(new Sample());
    com::IDispatch* d = sample.query<com::IDispatch>().get();
    // 2000 goes in by id and int16_t(5) by name; both reach the Long setter through toInt32.
    com::putProperty(d, 1, 2000);
    EXPECT_EQ(com::getProperty(d, 1).toInt32(), 2000);
    com::putProperty(d, "value", int16_t(5));
    EXPECT_EQ(com::getProperty(d, "VALUE").toInt32(), 5);
    EXPECT_EQ(sample->rawValue(), 5);

    Variant args[] = {Variant(1), Variant("two")};  // by reference: the swap comes back
    com::callMethod(d, "Swap", args);
    EXPECT_EQ(args[0].toString(), "two");
    EXPECT_EQ(args[1].toInt32(), 1);
}

TEST(Dispatch, ReportsMisuseWithRunTimeErrors) {
    auto sample = com::Ptr<Sample>::adopt(new Sample());
    com::IDispatch* d = sample.get();
    Variant one[] = {Variant(1)};
    const struct {
        std::function<void()> call;
        int error;
    } cases[] = {
        {[&] { com::getProperty(d, "Nothing"); }, 438},
        {[&] { com::getProperty(d, 99); }, 438},
        {[&] { com::putProperty(d, 2, 1); }, 383},                      // read-only
        {[&] { d->invoke(1, InvokeKind::PropertyPut, {}); }, 450},      // put without a value
        {[&] { d->invoke(1, InvokeKind::PropertyGet, one); }, 450},     // get with an argument
        {[&] { com::callMethod(d, 3, one); }, 450},                     // Swap takes two
        {[&] { com::putProperty(d, 1, "abc"); }, rt::ErrTypeMismatch},  // the member's own error
        {[&] { com::getProperty(nullptr, 1); }, rt::ErrObjectNotSet},
    };
    // errorOf runs the call and returns the run-time error number it raised, and the index is
    // printed so a failing entry can be found.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(errorOf(cases[i].call), cases[i].error) << "case " << i;
}

TEST(Events, ReachConnectedSinksWithArgumentsByReference) {
    auto sample = com::Ptr<Sample>::adopt(new Sample());
    auto first = com::Ptr<com::EventSink>::adopt(new com::EventSink(ISampleEvents));
    auto second = com::Ptr<com::EventSink>::adopt(new com::EventSink(ISampleEvents));
    std::vector<int> seen;
    first->bind("Ask", [&](std::span<Variant> a) {
        seen.push_back(a[0].toInt32());
        // Because the span is the fired array, the second sink reads 40 and not 4.
        a[0] = a[0].toInt32() * 10;  // the control sees this
    });
    second->bind(1, [&](std::span<Variant> a) { seen.push_back(a[0].toInt32()); });

    uint32_t c1 = 0, c2 = 0;
    ASSERT_EQ(sample->advise(ISampleEvents.iid, first.get(), &c1), com::S_OK);
    ASSERT_EQ(sample->advise(ISampleEvents.iid, second.get(), &c2), com::S_OK);
    Variant args[] = {Variant(4)};
    sample->events().fire("Ask", args);
    EXPECT_EQ(seen, std::vector<int>({4, 40}));  // in order of connection, each sees the last change
    EXPECT_EQ(args[0].toInt32(), 40);

    // Event 2 exists in ISampleEvents, but neither sink bound it, so firing it neither raises an
    // error nor calls anything.
    sample->events().fire(2);  // no handler bound: ignored
    EXPECT_EQ(sample->unadvise(c2), com::S_OK);
    // A cookie that has already been unadvised is no longer a connection, so the second call
    // fails.
    EXPECT_EQ(sample->unadvise(c2), com::CONNECT_E_NOCONNECTION);
    // Only the first sink remains: it records 40 and multiplies it by 10 to give 400, so seen
    // grows from 2 to 3 entries.
    sample->events().fire(1, args);
    EXPECT_EQ(args[0].toInt32(), 400);
    EXPECT_EQ(seen.size(), 3u);

    uint32_t c3 = 0;
    EXPECT_EQ(sample->advise(com::guid("{5A5A5A5A-0000-0000-0000-0000000000FF}"), first.get(), &c3),
              com::CONNECT_E_CANNOTCONNECT);
}

TEST(Events, ASinkThatDisconnectsAnotherDuringAnEventStopsItAtOnce) {
    auto sample = com::Ptr<Sample>::adopt(new Sample());
    auto first = com::Ptr<com::EventSink>::adopt(new com::EventSink(ISampleEvents));
    auto second = com::Ptr<com::EventSink>::adopt(new com::EventSink(ISampleEvents));
    uint32_t c1 = 0, c2 = 0;
    int secondCalls = 0;
    first->bind("Done", [&](std::span<Variant>) { sample->unadvise(c2); });
    second->bind("Done", [&](std::span<Variant>) { ++secondCalls; });
    sample->advise(ISampleEvents.iid, first.get(), &c1);
    sample->advise(ISampleEvents.iid, second.get(), &c2);
    // From here on, the unadvise of c2 during the fire drops the last reference to second, and the
    // test checks that its handler is not reached in that same fire.
    second.reset();  // only the connection holds it now
    sample->events().fire("Done");
    EXPECT_EQ(secondCalls, 0);
}

TEST(Events, UnknownEventsAreRunTimeError459) {
    auto sink = com::Ptr<com::EventSink>::adopt(new com::EventSink(ISampleEvents));
    // bind checks the name or id against ISampleEvents, so an event it lacks raises 459 at bind
    // time rather than at fire time.
    EXPECT_EQ(errorOf([&] { sink->bind("Clicked", [](std::span<Variant>) {}); }), 459);
    EXPECT_EQ(errorOf([&] { sink->bind(77, [](std::span<Variant>) {}); }), 459);
    // Name lookup ignores case, so "ask" finds Ask's id 1, while an unknown name gives
    // DISPID_UNKNOWN instead of raising.
    EXPECT_EQ(sink->idOfName("ask"), 1);
    EXPECT_EQ(sink->idOfName("nothing"), com::DISPID_UNKNOWN);
}

}  // namespace
