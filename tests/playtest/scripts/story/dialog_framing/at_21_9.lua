-- Every line of the shipped story, as `CheckEveryLineOfTheStory` looks at it, at 21:9.
-- long

CheckEveryLineOfTheStory {{2520, 1080}}
