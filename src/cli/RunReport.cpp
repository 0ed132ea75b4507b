// Each unit's result and the table and summary of a run of several units.
#include "RunReport.h"

#include <algorithm>
#include <cstdio>

namespace mq::cli {

namespace {

std::string secondsText(int64_t ms) {
    char text[32];
    // Milliseconds to seconds with one decimal: 1234 ms gives "1.2 s", 50 ms gives "0.1 s".
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(ms) / 1000.0);
    return text;
}

std::string orDash(const std::string& text) {
    return text.empty() ? "-" : text;
}

// A row of cells, each padded to its column's width but the last, so no line ends in spaces.
std::string row(const std::vector<std::string>& cells, const std::vector<size_t>& widths) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        line += cells[i];
        // Padding stops at the last cell; a cell wider than its width is not cut, it only gets no
        // padding.
        if (i + 1 < cells.size() && cells[i].size() < widths[i]) {
            line += std::string(widths[i] - cells[i].size(), ' ');
        }
    }
    return line;
}

struct Column {
    const char* head;
    // Capture-free lambdas in kColumns convert to this function pointer; each yields the text of
    // one cell for one unit.
    std::string (*cell)(const UnitResult&);
};

const Column kColumns[] = {
    {"SERIAL", [](const UnitResult& r) { return orDash(r.serial); }},
    {"PORT",
     [](const UnitResult& r) {
         // The port when known, else the device path, else "-".
         return orDash(r.device.port.empty() ? r.device.path : r.device.port);
     }},
    {"BEFORE", [](const UnitResult& r) { return orDash(r.before); }},
    {"AFTER", [](const UnitResult& r) { return orDash(r.after); }},
    {"RESULT", [](const UnitResult& r) { return outcomeName(r.exit); }},
    {"TIME", [](const UnitResult& r) { return secondsText(r.ms); }},
};

}  // namespace

void reportUnit(Output& output, const std::string& command, const UnitResult& result) {
    Output unit = output.forUnit(unitJson(result.device, result.serial),
                                 unitLabel(result.device, result.serial) + ": ");
    // before, after and ms are set after copying, so they overwrite any same-named keys in
    // result.fields.
    nlohmann::ordered_json fields = result.fields;
    fields["before"] = result.before;
    fields["after"] = result.after;
    fields["ms"] = result.ms;
    // The returned code is dropped: the run's exit code comes from finishRun.
    unit.finish(command, result.exit, result.reason, fields);
}

int finishRun(Output& output, const std::string& command, const std::vector<UnitResult>& results) {
    const auto succeeded =
        static_cast<size_t>(std::count_if(results.begin(), results.end(), [](const UnitResult& r) {
            return r.exit == ExitCode::Success;
        }));
    // An empty run counts as Success, since 0 == 0; 3 of 4 succeeding gives SomeFailed.
    const ExitCode exit = succeeded == results.size() ? ExitCode::Success : ExitCode::SomeFailed;
    if (output.talks() && !results.empty()) {
        std::vector<size_t> widths;
        for (const Column& column : kColumns) {
            // Each width is the longest of head and cells plus a two-space gap: head "SERIAL" (6)
            // and cell "MQ418-000124" (12) give 14.
            size_t width = std::string(column.head).size() + 2;
            for (const UnitResult& result : results) {
                width = std::max(width, column.cell(result).size() + 2);
            }
            widths.push_back(width);
        }
        std::vector<std::string> heads;
        for (const Column& column : kColumns) {
            heads.emplace_back(column.head);
        }
        output.line("");
        output.line(row(heads, widths));
        for (const UnitResult& result : results) {
            std::vector<std::string> cells;
            for (const Column& column : kColumns) {
                cells.push_back(column.cell(result));
            }
            output.line(row(cells, widths));
        }
    }
    // Printed only when talks(), like every line; zero units read "0 of 0 units updated.".
    output.line(std::to_string(succeeded) + " of " + std::to_string(results.size()) +
                (results.size() == 1 ? " unit" : " units") + " updated.");
    // Written only with --json; "failed" is units minus succeeded.
    output.object({{"type", "summary"},
                   {"command", command},
                   {"outcome", outcomeName(exit)},
                   {"exitCode", code(exit)},
                   {"units", results.size()},
                   {"succeeded", succeeded},
                   {"failed", results.size() - succeeded}});
    return code(exit);
}

}  // namespace mq::cli
