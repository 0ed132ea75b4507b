// The shipped udev rule applied to emulated devices: it tags the MQ-418's hidraw node with
// "uaccess" and leaves the keyboard's alone.
#include <libudev.h>

#include <QtTest>

#include "HidrawRig.h"
#include "UdevRules.h"

using namespace mq;

class TestUdevRuleDevices : public QObject {
    Q_OBJECT
  private slots:
    void ruleTagsOnlyTheAnalyser_data() {
        QTest::addColumn<bool>("analyser");
        QTest::newRow("MQ-418") << true;
        QTest::newRow("keyboard") << false;
    }
    void ruleTagsOnlyTheAnalyser() {
        QFETCH(bool, analyser);
        test::HidrawRig rig;
        MQ_START_HIDRAW(rig);
        std::vector<test::UdevRule> rules;
        std::string error;
        QVERIFY2(test::parseUdevRules(test::readRulesFile(MQ_UDEV_RULE), rules, error),
                 error.c_str());
        // udev looks a device up by its sysname, the text after the last '/', so "/dev/hidraw0"
        // becomes "hidraw0".
        const std::string node = analyser ? rig.harness.node() : "/dev/hidraw0";
        udev* context = udev_new();
        udev_device* device = udev_device_new_from_subsystem_sysname(
            context, "hidraw", node.substr(node.rfind('/') + 1).c_str());
        // Null means udev knows no hidraw device of that name, and the test stops before any tag
        // check.
        QVERIFY(device != nullptr);
        // The rules are matched against this device for the "add" action, the event a newly
        // plugged node raises.
        const std::vector<std::string> tags = test::tagsFor(rules, device, "add");
        // Both handles are released before the comparisons, since a failing QCOMPARE returns at
        // once and would skip them.
        udev_device_unref(device);
        udev_unref(context);
        // Together the two checks require exactly the one tag "uaccess" for the analyser and no
        // tag at all for the keyboard.
        QCOMPARE(tags == std::vector<std::string>{"uaccess"}, analyser);
        QCOMPARE(tags.empty(), !analyser);
    }
};

QTEST_GUILESS_MAIN(TestUdevRuleDevices)
#include "test_udev_rule_devices.moc"
