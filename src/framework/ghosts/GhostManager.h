#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "framework/ghosts/GhostData.h"

#include <memory>

namespace VXGameplay {

/// Records runs, and loads those of a level for replay. Recording is an authoring step: a run is
/// saved in the data folder, under Resources/GhostData, and is loaded only once that file has been
/// copied to assets/GhostData.
class GhostManager : public VXCore::SceneSingleton<GhostManager> {
public:
    using Recording = std::shared_ptr<const GhostData>;

    /// The quickest first, the longest in frames first, or shuffled.
    enum class CompareType { TIME, FRAMES, RANDOM };

    static bool RubberBandingOnPlay() { return Instance()->m_useRubberBandingOnPlay; }

    void StartRecording(Vec3 pos, Quat rot);
    /// Called at each step of the recorded object. It writes a frame when one is due, never two.
    void Record(Vec3 pos, Quat targetRotation);
    void PauseRecording() { m_paused = true; }
    void ResumeRecording() { m_paused = false; }
    /// Saves the run for the level `id`. An id with a separator or ".." in it is logged and
    /// refused.
    void FinishRecording(const std::string& id);

    // These go into the next frame. Events are numbered from 0 to 31.
    void RecordEvent(int recordedEvent);
    void AddMetadata(int key, Vec3 value) { Note({ .key = key, .vector3Value = value }); }
    void AddMetadata(int key, int value) { Note({ .key = key, .integerValue = value }); }
    void AddMetadata(int key, float value) { Note({ .key = key, .floatValue = value }); }

    static std::string GhostFileName(const std::string& id, int ghostNum);
    static bool GhostFileExists(const std::string& id, int ghostNum);
    /// The first that is neither shipped nor saved.
    static std::string NextFileName(const std::string& id);
    static int FileCount(const std::string& id);
    /// Logs a file that is missing or damaged, and answers none.
    static Recording LoadGhostData(const std::string& fileName);
    static Recording RetrieveGhostData(const std::string& fileName);

    /// Loads the level's recordings in that order, and answers how many there are.
    int BuildFileNamesForLevel(
        const std::string& levelID, CompareType compareType = CompareType::RANDOM);
    int GetNumLoadedRecordings() const { return static_cast<int>(m_loadedGhostFiles.size()); }
    /// Logs an index out of range, and answers none.
    Recording GetGhostData(int index) const;
    Recording GetAndRemoveGhostData(int index = 0);

private:
    void Init() override { }
    void Note(const GhostData::Metadata& metadata);
    void WriteFrame(Vec3 position, Quat rotation);
    void SaveGhostData(const std::string& id, float recordingTime);
    void SortFiles(const std::string& levelID, CompareType compareType);

    float m_frameRate = 30;
    bool m_useRubberBandingOnPlay = false;

    bool m_record = false;
    bool m_paused = false;
    /// Gathers the events and the metadata since the last frame.
    GhostData::Frame m_pending;
    std::vector<GhostData::Frame> m_ghostDataList;
    float m_nextFrameTime = 0;
    float m_recordingStartTime = 0;
    std::vector<Recording> m_loadedGhostFiles;

    COMPONENT(GhostManager, SceneSingleton<GhostManager>, m_frameRate, m_useRubberBandingOnPlay);
};

} // namespace VXGameplay
