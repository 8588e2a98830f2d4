-- Every line of the shipped story, as `CheckEveryLineOfTheStory` looks at it, at 16:9 in two sizes.
-- long

CheckEveryLineOfTheStory {{1280, 720}, {1920, 1080}}
