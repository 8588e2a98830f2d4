-- Every line of the shipped story, as `CheckEveryLineOfTheStory` looks at it, at 32:9.
-- long

CheckEveryLineOfTheStory {{3840, 1080}}
