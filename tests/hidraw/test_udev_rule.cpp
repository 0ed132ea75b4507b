// The shipped udev rule: it parses and it sorts before 73-seat-late.rules (which turns the
// "uaccess" tag into access for the logged-in user); the checker refuses what udev would.
#include <QtTest>

#include "UdevRules.h"

using namespace mq;

namespace {
// Reads the rule file at the build-set path MQ_UDEV_RULE; an unreadable or empty file reaches the
// test as an empty string, which its first check rejects.
std::string ruleText() {
    return test::readRulesFile(MQ_UDEV_RULE);
}
}  // namespace

class TestUdevRule : public QObject {
    Q_OBJECT
  private slots:
    void ruleParsesAndRunsBeforeSeatLate() {
        std::vector<test::UdevRule> rules;
        std::string error;
        const std::string text = ruleText();
        QVERIFY(!text.empty());
        QVERIFY2(test::parseUdevRules(text, rules, error), error.c_str());
        // The shipped file must yield exactly one parsed rule.
        QCOMPARE(int(rules.size()), 1);
        const QString name = QFileInfo(QStringLiteral(MQ_UDEV_RULE)).fileName();
        QVERIFY(name.endsWith(".rules"));
        // Order is a plain string comparison, so a name such as "70-x.rules" sorts first because
        // '0' comes before '3' at the third character.
        QVERIFY(name < QStringLiteral("73-seat-late.rules"));
    }

    // Each row breaks one line in a single way, keeping every other token valid, so the parser
    // must fail on that fault alone.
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
        // A refusal must carry a reason, so both the false result and a non-empty error are
        // required.
        QVERIFY(!test::parseUdevRules(line.toStdString(), rules, error));
        QVERIFY(!error.empty());
    }
};

QTEST_GUILESS_MAIN(TestUdevRule)
#include "test_udev_rule.moc"
