-- Every line of the shipped story, as `CheckEveryLineOfTheStory` looks at it, at the shapes that shops sell as 21:9
-- beside 2520x1080: 2560x1080 and 3440x1440, which a conversation fills edge to edge.
-- long

CheckEveryLineOfTheStory {{2560, 1080}, {3440, 1440}}
