-- An intro of this machine's own pack that does not play is skipped, and its copy does not wait for the next start.
for _, size in ipairs {"", "480p_", "720p_"} do
    for _, language in ipairs {"en", "ru"} do
        Substitute("Remote/Video/Intro/Intro_" .. size .. language .. ".mp4", "<html>Not a video</html>")
    end
end
ExpectError("Prepare intro video failed")
AllowError("Video")
Start()
WaitForStartup()
ExpectEqual(Containing(DataFiles(), "Temp/"), {}, "the copies kept")
