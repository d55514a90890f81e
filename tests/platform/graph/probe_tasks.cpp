/*
 * Test tasks that write what happens to them in a shared journal, with the helpers that register
 * them and load graphs. A task reads its JSON parameters first and then records its later steps
 * through the current journal, some of them also ending, throwing or changing the owner's graph
 * when told to. The journal is a plain global pointer, so a test must set it before a recording
 * task runs and keep it alive until the last one has stopped. Reading parameters does not touch
 * it, so graphs can be loaded without one.
 */
#include "probe_tasks.hpp"

#include <stdexcept>

namespace graph_test {

namespace {
Journal* journal = nullptr;

// Shared by Probe's End and AllKinds' Mood. At namespace scope the list's backing array lives as
// long as the program, so it can be passed around freely.
const std::initializer_list<std::pair<std::string_view, Outcome>> kOutcomes = {
    {"Success", Outcome::Success}, {"Failure", Outcome::Failure}};
}  // namespace

// A journal must have been set: the pointer is dereferenced as it is.
Journal& CurrentJournal() {
    return *journal;
}
void SetJournal(Journal* value) {
    journal = value;
}

// The names are the JSON keys. A key that is not read here, such as "Speed", is refused at load as
// an unknown parameter.
void Probe::ReadParameters(graph::Parameters& params) {
    params.Read("Id", Id);
    params.Read("EndAfter", EndAfter);
    params.Read("End", End, kOutcomes);
    params.Read("InitError", InitError);
    params.Read("ThrowIn", ThrowIn,
                {{"None", Step::None}, {"Execute", Step::Execute}, {"Update", Step::Update}});
    params.Read("ClearOwner", ClearOwner);
    params.Read("SwitchOnStop", SwitchOnStop);
}

std::optional<std::string> Probe::OnInitialise() {
    // Recorded before the error is returned, so a failed initialisation shows up in the journal
    // too.
    CurrentJournal().events.push_back(Id + ":init");
    if (!InitError.empty()) {
        return InitError;
    }
    return std::nullopt;
}

void Probe::OnExecute() {
    CurrentJournal().events.push_back(Id + ":execute");
    if (ThrowIn == Step::Execute) {
        throw std::runtime_error("boom in execute");
    }
    if (ClearOwner) {
        CurrentJournal().owner->ClearGraph();
        // Clearing the graph has already stopped this action, so it must not go on to end itself.
        return;
    }
    EndWhenDue();
}

void Probe::OnUpdate() {
    // std::to_string prints six decimals, and the first four characters keep two: 0.25 gives
    // "0.250000" and then "0.25". This cuts instead of rounding and suits times below 10.
    CurrentJournal().events.push_back(Id + ":update@" + std::to_string(elapsedTime()).substr(0, 4));
    if (ThrowIn == Step::Update) {
        throw std::runtime_error("boom in update");
    }
    EndWhenDue();
}

void Probe::OnStop() {
    Journal& journal = CurrentJournal();
    // Written first, so this stop comes before any event caused by the switch.
    journal.events.push_back(Id + ":stop");
    if (SwitchOnStop) {
        if (journal.switchTo != nullptr) {
            journal.owner->SwitchGraph(*journal.switchTo);
        } else {
            journal.owner->ClearGraph();
        }
    }
}

void Probe::EndWhenDue() {
    // A negative EndAfter means the probe does not end by itself. Zero ends it during execute,
    // where no time has elapsed.
    if (EndAfter >= 0.0F && elapsedTime() >= EndAfter) {
        EndAction(End == Outcome::Success);
    }
}

void ReadDuration::OnExecute() {
    CurrentJournal().events.push_back("duration " + std::to_string(Duration.Value()).substr(0, 4));
    EndAction();
}

void FlagSet::ReadParameters(graph::Parameters& params) {
    params.Read("Flag", Flag);
    params.Read("InitError", InitError);
}

std::optional<std::string> FlagSet::OnInitialise() {
    CurrentJournal().events.push_back(Flag + ":init");
    if (!InitError.empty()) {
        return InitError;
    }
    return std::nullopt;
}

bool FlagSet::OnCheck() {
    CurrentJournal().events.push_back(Flag + ":check");
    // Looking up a flag that was never set inserts it as false, so tests need to set just the ones
    // they want true.
    return CurrentJournal().flags[Flag];
}

// Reads one parameter of each kind the loader is tested with; a key left out keeps the field's
// default.
void AllKinds::ReadParameters(graph::Parameters& params) {
    params.Read("Flag", Flag);
    params.Read("Count", Count);
    params.Read("Speed", Speed);
    params.Read("Amount", Amount);
    params.Read("Name", Name);
    params.Read("Mood", Mood, kOutcomes);
    params.Read("Duration", Duration);
    params.Read("Rotation", Rotation);
}

// Builds a new registry on each call, so a test can register more without affecting others.
graph::TaskRegistry ProbeRegistry() {
    graph::TaskRegistry registry;
    registry.Register<Probe>("Probe");
    registry.Register<ReadDuration>("ReadDuration");
    registry.Register<FlagSet>("FlagSet");
    registry.Register<AllKinds>("AllKinds");
    return registry;
}

void RecordingLog::Log(graph::LogLevel level, std::string_view message) {
    all.emplace_back(message);
    if (level == graph::LogLevel::Error) {
        errors.emplace_back(message);
    }
}

graph::GraphAsset Load(const std::string& name, const std::string& json) {
    // The registry is a temporary that is gone once this returns, so the asset must not refer to
    // it later.
    return graph::GraphAsset::FromJson(name, nlohmann::json::parse(json), ProbeRegistry());
}

}  // namespace graph_test
