// The library as a component server: regsvr registers and unregisters it, its entry points hand
// out the class factory and tell when it may be unloaded, and a host can read its type
// description and resources.
#include "com/control.h"
#include "com/loader.h"
#include "com/object.h"
#include "com/registry.h"
#include "com/server.h"
#include "runtime/errors.h"
#include "sylvane_host.h"
#include "test_support.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace sylvane_test;
using testing_support::errorOf;

namespace {

// The ids that the registry entries, the factory and the type description are checked against.
// SliderIid is also passed where a class id is expected, to test the refusal.
const com::Guid SliderClsid = com::guid("{30CABCC3-2162-48FA-BE41-5948E962CB69}");
const com::Guid SliderIid = com::guid("{CD2AD7FB-D6A4-474E-BC7C-384E5CB8D5A6}");
const com::Guid SliderEventsIid = com::guid("{7D389017-25AE-4042-8B7D-D0219A1C53D8}");
const QString LibId = "{EC1FEC7B-4F06-4F47-9E69-35F280A40D4A}";

// Runs the registration program and waits up to 30 s. A timeout or a crash gives -1; otherwise the
// exit code is returned, so 0 means success.
int regsvr(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(REGSVR_PATH), arguments);
    if (!process.waitForFinished(30000)) return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A registry store of the test's own, given back when the test ends.
class OwnRegistry : public ::testing::Test {
protected:
    // The path is saved after useTestRegistry, so TearDown restores the one that call left in
    // place. The new store lies in this fixture's own folder, which outlives TearDown.
    void SetUp() override {
        useTestRegistry();
        previous_ = com::registryPath();
        com::setRegistryPath(folder_.filePath("registry"));
    }
    void TearDown() override { com::setRegistryPath(previous_); }

private:
    QTemporaryDir folder_;
    QString previous_;
};

TEST_F(OwnRegistry, RegsvrRegistersAndUnregistersTheLibrary) {
    const QString path = libraryPath();
    const QString cls = "CLSID\\" + SliderClsid.toString();
    // ASSERT stops the test here, since every later check reads what this registration wrote.
    ASSERT_EQ(regsvr({path}), 0);

    const com::RegistryData data = com::readRegistry();
    EXPECT_EQ(data.stringValue(cls), "Slider");
    EXPECT_EQ(data.stringValue(cls + "\\InprocServer32"), path);
    EXPECT_EQ(data.stringValue(cls + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_TRUE(data.hasKey(cls + "\\Control"));
    EXPECT_EQ(data.stringValue(cls + "\\MiscStatus\\1"), QString::number(0x20191));
    // The toolbox entry names resource 30000 of the library, the same bitmap read below as
    // BITMAP/30000.
    EXPECT_EQ(data.stringValue(cls + "\\ToolboxBitmap32"), path + ", 30000");
    EXPECT_EQ(data.stringValue(cls + "\\ProgID"), "Sylvane.Slider");
    EXPECT_EQ(data.stringValue(cls + "\\TypeLib"), LibId);
    EXPECT_EQ(data.stringValue(cls + "\\Version"), "1.0");
    EXPECT_EQ(data.stringValue("Sylvane.Slider\\CLSID"), SliderClsid.toString());
    EXPECT_EQ(data.stringValue("TypeLib\\" + LibId + "\\2.0"), "Sylvane");
    EXPECT_EQ(data.stringValue("TypeLib\\" + LibId + "\\2.0\\FLAGS"), "2");  // a control library
    EXPECT_EQ(data.stringValue("TypeLib\\" + LibId + "\\2.0\\409\\linux"), path);
    EXPECT_EQ(data.stringValue("Interface\\" + SliderIid.toString()), "_Slider");
    EXPECT_EQ(data.stringValue("Interface\\" + SliderEventsIid.toString()), "__Slider");
    EXPECT_EQ(data.stringValue("Interface\\" + SliderEventsIid.toString() + "\\TypeLib"), LibId);

    // Besides the raw keys, the loader's own lookups must now find the class by its program id and
    // create it.
    EXPECT_EQ(com::classIdOf("Sylvane.Slider"), SliderClsid);
    EXPECT_TRUE(com::createObject<com::IDispatch>(SliderClsid));

    ASSERT_EQ(regsvr({"-u", path}), 0);
    const com::RegistryData after = com::readRegistry();
    EXPECT_FALSE(after.hasKey(cls));
    EXPECT_FALSE(after.hasKey("Sylvane.Slider"));
    EXPECT_FALSE(after.hasKey("TypeLib\\" + LibId));
    EXPECT_FALSE(after.hasKey("Interface\\" + SliderIid.toString()));
    // Once unregistered, creating the class raises run-time error 429 instead of returning an
    // object.
    EXPECT_EQ(errorOf([] { com::createObject<com::IDispatch>(SliderClsid); }), 429);
}

// The library's own entry points, found in the loaded library as the loader finds them.
class EntryPoints : public ::testing::Test {
protected:
    void SetUp() override {
        useTestRegistry();
        // dlopen with RTLD_NOLOAD returns a handle only for a library already loaded, so an object
        // is made first. The handle adds its own reference, which keeps the library loaded after
        // keepLoaded_ is reset, until TearDown's dlclose.
        keepLoaded_ = com::createObject<com::IDispatch>(SliderClsid);  // loads the library
        handle_ = dlopen(libraryPath().toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(handle_, nullptr);
        canUnloadNow = reinterpret_cast<com::DllCanUnloadNowFunction>(dlsym(handle_, "DllCanUnloadNow"));
        getClassObject = reinterpret_cast<com::DllGetClassObjectFunction>(dlsym(handle_, "DllGetClassObject"));
        ASSERT_TRUE(canUnloadNow && getClassObject);
        // Released so each test starts with no live object, which CanUnloadNow reports as S_OK.
        keepLoaded_.reset();
    }
    void TearDown() override {
        if (handle_) dlclose(handle_);
    }
    // adopt takes over the reference that DllGetClassObject put into out, rather than adding one.
    com::Ptr<com::IClassFactory> factory() {
        void* out = nullptr;
        EXPECT_EQ(getClassObject(SliderClsid, com::IClassFactory::iid, &out), com::S_OK);
        return com::Ptr<com::IClassFactory>::adopt(static_cast<com::IClassFactory*>(out));
    }

    com::DllCanUnloadNowFunction canUnloadNow = nullptr;
    com::DllGetClassObjectFunction getClassObject = nullptr;

private:
    com::Ptr<com::IDispatch> keepLoaded_;
    void* handle_ = nullptr;
};

TEST_F(EntryPoints, CanUnloadOnlyWithoutLiveObjectsAndLocks) {
    EXPECT_EQ(canUnloadNow(), com::S_OK);
    {
        auto slider = com::createObject<com::IDispatch>(SliderClsid);
        EXPECT_EQ(canUnloadNow(), com::S_FALSE);
    }
    EXPECT_EQ(canUnloadNow(), com::S_OK);

    // Each temporary from factory() is released at the end of its statement, so between the two
    // calls only the lock is held.
    factory()->LockServer(true);
    EXPECT_EQ(canUnloadNow(), com::S_FALSE);  // the lock alone keeps it
    factory()->LockServer(false);
    EXPECT_EQ(canUnloadNow(), com::S_OK);
}

TEST_F(EntryPoints, FactoryMakesSlidersAndRefusesOtherClasses) {
    void* object = nullptr;
    // A class id the library does not serve, here the interface id, is refused and the out pointer
    // is left null.
    EXPECT_EQ(getClassObject(SliderIid, com::IClassFactory::iid, &object), com::CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);

    auto made = factory();
    // Asking for the default interface id, not IUnknown, yields the dispatch object whose Value
    // starts at 50.
    EXPECT_EQ(made->CreateInstance(nullptr, SliderIid, &object), com::S_OK);
    auto slider = com::Ptr<com::IDispatch>::adopt(static_cast<com::IDispatch*>(object));
    EXPECT_EQ(com::getProperty(slider.get(), dispid::Value).toInt32(), 50);
    // A non-null outer object, here the slider itself, is refused with CLASS_E_NOAGGREGATION.
    EXPECT_EQ(made->CreateInstance(slider.get(), com::IUnknown::iid, &object), com::CLASS_E_NOAGGREGATION);
}

TEST(SliderLibrary, UnloadsWhenTheLastSliderIsGone) {
    useTestRegistry();
    {
        SliderHost host;
        // freeUnusedLibraries returns how many libraries it unloaded: none while the host keeps a
        // slider alive, one once it is gone.
        EXPECT_EQ(com::freeUnusedLibraries(), 0);
        EXPECT_TRUE(com::isLibraryLoaded(libraryPath()));
    }
    EXPECT_EQ(com::freeUnusedLibraries(), 1);
    EXPECT_FALSE(com::isLibraryLoaded(libraryPath()));
    // It loads again for the next slider, its skin included.
    SliderHost again;
    EXPECT_EQ(again.get(dispid::Value), 50);
    EXPECT_TRUE(holdsPicture(again.picture(), QPoint(128, 4), skinPicture("PicHandle")));
}

TEST(SliderLibrary, DescribesItsClassInterfacesAndEvents) {
    useTestRegistry();
    auto slider = com::createObject<com::IDispatch>(SliderClsid);
    ASSERT_TRUE(slider.query<com::IControl>());
    ASSERT_TRUE(slider.query<com::IPersistPropertyBag>());
    // The default interface's own id answers with the dispatch interface.
    void* asSlider = nullptr;
    // QueryInterface hands back a counted pointer with the same identity as the dispatch object;
    // the Release below returns that count.
    ASSERT_EQ(slider->QueryInterface(SliderIid, &asSlider), com::S_OK);
    EXPECT_EQ(com::identityOf(static_cast<com::IDispatch*>(asSlider)), com::identityOf(slider.get()));
    static_cast<com::IDispatch*>(asSlider)->Release();

    const com::ClassInfo& info = slider.query<com::IProvideClassInfo>()->classInfo();
    EXPECT_EQ(info.clsid, SliderClsid);
    EXPECT_STREQ(info.name, "Slider");
    EXPECT_STREQ(info.progId, "Sylvane.Slider");
    EXPECT_EQ(info.flags & com::ClassControl, com::ClassControl);

    const com::InterfaceInfo& methods = *info.defaultInterface;
    EXPECT_EQ(methods.iid, SliderIid);
    EXPECT_STREQ(methods.name, "_Slider");
    EXPECT_EQ(methods.flags,
              com::InterfaceDual | com::InterfaceHidden | com::InterfaceNonExtensible | com::InterfaceOleAutomation);
    // One put and one get per property, put first, in this order.
    const std::pair<const char*, com::DispId> properties[] = {
        {"Style", 0x68030008},     {"Enabled", 0x68030007},   {"Snap", 0x68030006},
        {"BackColor", 0x68030005}, {"ForeColor", 0x68030004}, {"ForeColor2", 0x68030003},
        {"Value", 0x68030002},     {"Max", 0x68030001},       {"Min", 0x68030000}};
    // Nine properties, each a put followed by a get, make 18 members. For i = 2 the loop reads
    // members 4 and 5, the put and get of Snap, both with id 0x68030006.
    ASSERT_EQ(methods.members.size(), 18u);
    for (size_t i = 0; i < 9; ++i) {
        const com::MemberInfo& put = methods.members[2 * i];
        const com::MemberInfo& get = methods.members[2 * i + 1];
        EXPECT_STREQ(put.name, properties[i].first);
        EXPECT_EQ(put.id, properties[i].second);
        EXPECT_EQ(put.kind, com::MemberKind::PropertyPut);
        ASSERT_EQ(put.params.size(), 1u);
        EXPECT_TRUE(put.params[0].byRef);
        EXPECT_STREQ(get.name, properties[i].first);
        EXPECT_EQ(get.id, properties[i].second);
        EXPECT_EQ(get.kind, com::MemberKind::PropertyGet);
        // The get's return type must equal the type of the put's single by-reference parameter, so
        // both accessors agree on the property's type.
        EXPECT_EQ(get.type, put.params[0].type);
    }
    EXPECT_EQ(methods.find("BackColor")->type, com::VarType::Color);
    EXPECT_EQ(methods.find("Enabled")->type, com::VarType::Boolean);

    const com::InterfaceInfo& events = *info.defaultSource;
    EXPECT_EQ(events.iid, SliderEventsIid);
    EXPECT_STREQ(events.name, "__Slider");
    EXPECT_TRUE(events.flags & com::InterfaceDispatchOnly);
    // Three events with ids 1 to 3. MouseUp's four by-reference parameters are two Integer then
    // two Single, matching the button, shift and coordinates in input_test's MouseUp strings.
    ASSERT_EQ(events.members.size(), 3u);
    EXPECT_EQ(events.find("Change")->id, 1);
    EXPECT_EQ(events.find("Click")->id, 2);
    const com::MemberInfo* mouseUp = events.find("MouseUp");
    EXPECT_EQ(mouseUp->id, 3);
    ASSERT_EQ(mouseUp->params.size(), 4u);
    const com::VarType mouseUpTypes[] = {com::VarType::Integer, com::VarType::Integer, com::VarType::Single,
                                         com::VarType::Single};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(mouseUp->params[i].type, mouseUpTypes[i]);
        EXPECT_TRUE(mouseUp->params[i].byRef);
    }
}

// Reads type/id from the sylvane/resources folder of the Qt resource tree. A missing resource
// gives an empty array, so the checks below fail instead of crashing.
QByteArray resource(const QString& typeAndId) {
    QFile file(":/sylvane/resources/" + typeAndId);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SliderLibrary, CarriesItsTypeLibraryVersionAndToolboxResources) {
    useTestRegistry();
    // Kept alive through the whole test, so the library and the resources it registers stay loaded
    // while they are read.
    auto slider = com::createObject<com::IDispatch>(SliderClsid);  // the resources come with the library

    // The type library resource is JSON. Its libid and version must match the registry's
    // TypeLib\<libid>\2.0 key above.
    const QJsonObject typeLibrary = QJsonDocument::fromJson(resource("TYPELIB/1")).object();
    EXPECT_EQ(typeLibrary["libid"].toString(), LibId);
    EXPECT_EQ(typeLibrary["name"].toString(), "Sylvane");
    EXPECT_EQ(typeLibrary["version"].toString(), "2.0");
    EXPECT_EQ(typeLibrary["lcid"].toString(), "0x00000409");
    const QJsonObject horVert = typeLibrary["enums"].toArray()[0].toObject();
    EXPECT_EQ(horVert["id"].toString(), "{125DC877-E55C-4AA9-B745-7258225901AF}");
    EXPECT_EQ(horVert["values"].toArray(), (QJsonArray{QJsonObject{{"name", "Horizontal"}, {"value", 0}},
                                                       QJsonObject{{"name", "vertical"}, {"value", 1}}}));
    // The first member of the first interface carries Style's id, the first id in the type
    // description's member order.
    const QJsonObject firstMember =
        typeLibrary["interfaces"].toArray()[0].toObject()["members"].toArray()[0].toObject();
    EXPECT_EQ(firstMember["dispid"].toString(), "0x68030008");

    // The identifiers' bytes as they lie in memory: the first three fields little-endian.
    for (const auto& [name, id] : {std::pair{"_IID_SLIDER/1", "FBD72ACDA4D64E47BC7C384E5CB8D5A6"},
                                   std::pair{"_SRCIID_SLIDER/1", "1790387DAE2542408B7DD0219A1C53D8"}}) {
        const QByteArray bytes = resource(name);
        // Each resource is 20 bytes: a little-endian count of 16 in the first four, then the 16
        // bytes of the id.
        ASSERT_EQ(bytes.size(), 20) << name;
        EXPECT_EQ(qFromLittleEndian<uint32_t>(bytes.constData()), 16u);
        EXPECT_EQ(bytes.mid(4).toHex().toUpper(), QByteArray(id)) << name;
    }

    const QJsonObject version = QJsonDocument::fromJson(resource("VERSION/1")).object();
    // The numeric file version 0,0,0,1 and the string 0.00.0001 must describe the same version.
    EXPECT_EQ(version["FileVersion"].toArray(), (QJsonArray{0, 0, 0, 1}));
    EXPECT_EQ(version["FileOS"].toInt(), 4);
    EXPECT_EQ(version["FileType"].toInt(), 2);
    const QJsonObject strings = version["StringFileInfo"].toObject()["040904B0"].toObject();
    EXPECT_EQ(strings["ProductName"].toString(), "Sylvane");
    EXPECT_EQ(strings["OriginalFilename"].toString(), "Sylvane.ocx");
    EXPECT_EQ(strings["FileVersion"].toString(), "0.00.0001");
    // Only the key's presence is checked, not its value.
    EXPECT_TRUE(strings.contains("OLESelfRegister"));

    // 16 x 15 pixels, 4 bits a pixel, a 16-colour palette.
    const QByteArray bitmap = resource("BITMAP/30000");
    // The BMP file header (14 bytes) and info header (40) make 54; width lies at offset 18, height
    // at 22 and bits per pixel at 28.
    ASSERT_GE(bitmap.size(), 54);
    EXPECT_EQ(bitmap.left(2), "BM");
    EXPECT_EQ(qFromLittleEndian<int32_t>(bitmap.constData() + 18), 16);
    EXPECT_EQ(qFromLittleEndian<int32_t>(bitmap.constData() + 22), 15);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(bitmap.constData() + 28), 4);
    // Decoding the bitmap checks that Qt reads the same size and a palette of 16 colours from the
    // raw header.
    const QImage toolbox = QImage::fromData(bitmap, "BMP");
    EXPECT_EQ(toolbox.size(), QSize(16, 15));
    EXPECT_EQ(toolbox.colorCount(), 16);
}

}  // namespace
