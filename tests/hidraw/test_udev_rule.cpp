// The shipped udev rule: it parses, it sorts before 73-seat-late.rules (which turns the
// "uaccess" tag into access for the logged-in user), and applied to emulated devices it tags
// the MQ-418's hidraw node and leaves the keyboard's alone.
#include <libudev.h>

#include <QtTest>

#include "HidrawRig.h"
#include "UdevRules.h"

using namespace mq;

namespace {
std::string RuleText() {
    QFile file(QStringLiteral(MQ_UDEV_RULE));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}
}  // namespace

class TestUdevRule : public QObject {
    Q_OBJECT
  private slots:
    void ruleParsesAndRunsBeforeSeatLate() {
        std::vector<test::UdevRule> rules;
        std::string error;
        const std::string text = RuleText();
        QVERIFY(!text.empty());
        QVERIFY2(test::ParseUdevRules(text, rules, error), error.c_str());
        QCOMPARE(int(rules.size()), 1);
        const QString name = QFileInfo(QStringLiteral(MQ_UDEV_RULE)).fileName();
        QVERIFY(name.endsWith(".rules"));
        QVERIFY(name < QStringLiteral("73-seat-late.rules"));
    }

    void parserRefusesBrokenLines_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("unquoted value") << "SUBSYSTEM==hidraw, TAG+=\"uaccess\"";
        QTest::newRow("missing comma") << "SUBSYSTEM==\"hidraw\" TAG+=\"uaccess\"";
        QTest::newRow("unknown key") << "SUBSYSTEMZ==\"hidraw\", TAG+=\"uaccess\"";
        QTest::newRow("ATTRS without name") << "ATTRS==\"MQ-418\", TAG+=\"uaccess\"";
        QTest::newRow("open quote") << "SUBSYSTEM==\"hidraw, TAG+=\"uaccess\"";
    }
    void parserRefusesBrokenLines() {
        QFETCH(QString, line);
        std::vector<test::UdevRule> rules;
        std::string error;
        QVERIFY(!test::ParseUdevRules(line.toStdString(), rules, error));
        QVERIFY(!error.empty());
    }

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
        QVERIFY2(test::ParseUdevRules(RuleText(), rules, error), error.c_str());
        const std::string node = analyser ? rig.harness.Node() : "/dev/hidraw0";
        udev* context = udev_new();
        udev_device* device = udev_device_new_from_subsystem_sysname(
            context, "hidraw", node.substr(node.rfind('/') + 1).c_str());
        QVERIFY(device != nullptr);
        const std::vector<std::string> tags = test::TagsFor(rules, device, "add");
        udev_device_unref(device);
        udev_unref(context);
        QCOMPARE(tags == std::vector<std::string>{"uaccess"}, analyser);
        QCOMPARE(tags.empty(), !analyser);
    }
};

QTEST_GUILESS_MAIN(TestUdevRule)
#include "test_udev_rule.moc"
