/*
 * Records a run as frames at a steady rate, saves it under a numbered name, and loads and sorts
 * the recordings of a level. `StartRecording` opens a recording, `Record` adds frames when they
 * are due, and `FinishRecording` saves it. Events and notes gather in `m_pending` until the next
 * frame takes them. Loading is separate: `BuildFileNamesForLevel` fills `m_loadedGhostFiles`, and
 * the getters index that list.
 */
#include "framework/ghosts/GhostManager.h"

#include "core/lists/ListExtensions.h"
#include "core/logging/Debugger.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/phone/DeviceFacts.h"

namespace VXGameplay {
namespace {

constexpr std::string_view STORE_PATH = "GhostData/";
constexpr std::string_view FILE_EXTENSION = ".bytes";
constexpr int EVENT_COUNT = 32;

std::string ResourceOf(const std::string& fileName)
{
    return fmt::format("{}{}{}", STORE_PATH, fileName, FILE_EXTENSION);
}

// Where recordings are written. Reading goes through `Assets` with the same relative path, such as
// "GhostData/Track_l3_g0.bytes".
std::filesystem::path SavedFileOf(const std::string& fileName)
{
    return platform::Get().Device().Describe().dataFolder / "Resources" / ResourceOf(fileName);
}

} // namespace

void GhostManager::StartRecording(Vec3 pos, Quat rot)
{
    m_ghostDataList.clear();
    m_pending = {};
    // Must be zero before `WriteFrame`, which moves it on to the time of the second frame. The
    // first frame is written at once, and whatever an unfinished recording had gathered is
    // dropped.
    m_nextFrameTime = 0;
    WriteFrame(pos, rot);
    m_record = true;
    m_recordingStartTime = Time::SinceSceneLoad();
}

void GhostManager::Record(Vec3 pos, Quat targetRotation)
{
    // Writes at most one frame a call. The due time advances by a fixed step and not from the
    // present moment, so after a long gap the following calls each write a frame until the
    // recording has caught up.
    if (m_record && !m_paused && m_nextFrameTime < Time::SinceSceneLoad() - m_recordingStartTime) {
        WriteFrame(pos, targetRotation);
    }
}

void GhostManager::WriteFrame(Vec3 position, Quat rotation)
{
    m_pending.position = position;
    m_pending.rotation = rotation;
    // Leaves an empty frame behind, so that an event or note belongs to one frame only.
    m_ghostDataList.push_back(std::exchange(m_pending, {}));
    m_nextFrameTime += Maths::Divide(1, m_frameRate);
}

void GhostManager::RecordEvent(int recordedEvent)
{
    if (m_record) {
        // Wrapping keeps the shift within the 32 bits: event 33 sets bit 1, the same as event 1.
        m_pending.events |= 1U << Maths::Wrap(recordedEvent, EVENT_COUNT);
    }
}

void GhostManager::Note(const GhostData::Metadata& metadata)
{
    if (m_record) {
        m_pending.metadata.push_back(metadata);
    }
}

void GhostManager::FinishRecording(const std::string& id)
{
    // Clears the flag as it reads it, so a second call saves nothing.
    if (std::exchange(m_record, false)) {
        SaveGhostData(id, Time::SinceSceneLoad() - m_recordingStartTime);
    }
}

void GhostManager::SaveGhostData(const std::string& id, float recordingTime)
{
    // The id becomes part of a path, so it is checked before any name is built from it.
    if (!Files::IsPlainName(id)) {
        Debugger::Error(fmt::format("GhostManager: \"{}\" cannot be part of a file's name", id));
        return;
    }
    // The frames are moved out of the manager here, so they are gone from it even if the writing
    // below fails.
    const GhostData ghost { NextFileName(id), recordingTime, m_frameRate,
        std::move(m_ghostDataList) };
    const std::filesystem::path file = SavedFileOf(ghost.m_fileName);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        Log::Error("{}\n Cannot create file.", error.message());
        return;
    }
    Log::Info("{}", file.string());
    if (!Files::Write(file, ghost.Serialise())) {
        Log::Error("{}\n Cannot write to file.", file.string());
    }
}

std::string GhostManager::GhostFileName(const std::string& id, int ghostNum)
{
    return fmt::format("Track_l{}_g{}", id, ghostNum);
}

bool GhostManager::GhostFileExists(const std::string& id, int ghostNum)
{
    return Files::IsPlainName(id) && Assets::FindFile(ResourceOf(GhostFileName(id, ghostNum)));
}

// A number is free only when neither the assets nor the save folder has it, so a new recording
// does not replace an older one. With 0 and 1 taken, the answer ends in "_g2".
std::string GhostManager::NextFileName(const std::string& id)
{
    std::error_code error;
    int number = 0;
    while (GhostFileExists(id, number)
        || std::filesystem::exists(SavedFileOf(GhostFileName(id, number)), error)) {
        ++number;
    }
    return GhostFileName(id, number);
}

// Stops at the first gap: with files 0, 1 and 3 the count is 2, and file 3 is not loaded.
int GhostManager::FileCount(const std::string& id)
{
    int count = 0;
    while (GhostFileExists(id, count)) {
        ++count;
    }
    return count;
}

GhostManager::Recording GhostManager::LoadGhostData(const std::string& fileName)
{
    return RetrieveGhostData(fileName);
}

GhostManager::Recording GhostManager::RetrieveGhostData(const std::string& fileName)
{
    std::optional<GhostData> ghost =
        GhostData::Parse(Assets::ReadFile(ResourceOf(fileName)).value_or(""));
    if (!ghost) {
        Log::Error("{}{}\n Cannot open file.", STORE_PATH, fileName);
        return nullptr;
    }
    return std::make_shared<const GhostData>(std::move(*ghost));
}

int GhostManager::BuildFileNamesForLevel(const std::string& levelID, CompareType compareType)
{
    SortFiles(levelID, compareType);
    return GetNumLoadedRecordings();
}

void GhostManager::SortFiles(const std::string& levelID, CompareType compareType)
{
    m_loadedGhostFiles.clear();
    for (int number = 0, count = FileCount(levelID); number < count; ++number) {
        // Recordings that fail to load are left out, so an index in the list need not equal the
        // file's number.
        if (Recording ghost = RetrieveGhostData(GhostFileName(levelID, number))) {
            m_loadedGhostFiles.push_back(std::move(ghost));
        }
    }
    // By time the shortest run comes first, by frames the one with the most. Both sorts are
    // stable, so ties stay in order of file number.
    switch (compareType) {
    case CompareType::TIME:
        std::ranges::stable_sort(m_loadedGhostFiles, {}, &GhostData::m_recordingTime);
        break;
    case CompareType::FRAMES:
        std::ranges::stable_sort(m_loadedGhostFiles, std::greater(),
            [](const Recording& ghost) { return ghost->m_frames.size(); });
        break;
    case CompareType::RANDOM:
        ListExtensions::Shuffle(m_loadedGhostFiles);
        break;
    }
}

GhostManager::Recording GhostManager::GetGhostData(int index) const
{
    if (index < 0 || index >= GetNumLoadedRecordings()) {
        Debugger::Error(fmt::format("GhostManager: Index {} out of range, only {} files exist",
            index, GetNumLoadedRecordings()));
        return nullptr;
    }
    return m_loadedGhostFiles[index];
}

GhostManager::Recording GhostManager::GetAndRemoveGhostData(int index)
{
    Recording ghost = GetGhostData(index);
    // For an index out of range `ghost` is null and nothing is erased, since `SortFiles` stores no
    // null. Otherwise the later recordings move down by one index.
    std::erase(m_loadedGhostFiles, ghost);
    return ghost;
}

} // namespace VXGameplay
